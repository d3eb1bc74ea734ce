#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

// Holds back its object's animation: each time it is enabled, it switches the
// animator off on the next frame and on again `time` seconds later, so a popup's
// entrance plays after a pause.
class DelayAnimation : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;  // the own animator, taken on wake
  float time = 0;                          // seconds; set in the scene

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine HoldBack();
};

// Starts its object's animation from the "Default State" every time it is shown, so a
// popup closed halfway through an animation opens in its resting pose.
class UIResetAnim : public engine::Component {
 public:
  void OnEnable() override;
};
