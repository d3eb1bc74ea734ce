#pragma once

#include "engine/core/component.h"
#include "engine/time/routine.h"

// A notice that hides itself: every time it is shown it counts `seconds` from that
// moment and then deactivates its own object.
class SelfDisbale : public engine::Component {
 public:
  explicit SelfDisbale(float delay = 0) : seconds(delay) {}

  float seconds;

  void OnEnable() override;

 private:
  engine::Routine SwitchOff();
};
