#pragma once
// SelfDestroy: an effect or popup that removes its own object `seconds` after it starts.
// With `hiddenFor`, it is hidden at that time and destroyed that much later: a hidden
// notice can leave a closing afterimage, a destroyed one cannot.

#include "engine/core/component.h"

class SelfDestroy : public engine::Component {
 public:
  explicit SelfDestroy(float delay = 1, float hidden = 0) : seconds(delay), hiddenFor(hidden) {}

  float seconds;
  float hiddenFor;

  void Start() override;
};
