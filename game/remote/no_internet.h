#pragma once
// NoInternet: the connectivity gate of the playground. It fetches the probe address
// when its scene starts and again 10 s of game time after each probe has finished,
// showing its first child (the offline panel) while the last probe failed. The panel's
// retry button saves the game and reloads the scene, which starts a new probe.

#include "engine/core/component.h"
#include "engine/time/routine.h"

class NoInternet : public engine::Component {
 public:
  static constexpr float kProbeIntervalSeconds = 10;

  void Start() override;

  void Retry();

 private:
  engine::Routine CheckConnection();
};
