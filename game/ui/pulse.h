#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"

// Swells its object and lets it shrink back once per loop of the state its animator
// plays, for as long as that animator is on: a button calling for attention. The
// engine's animators pose nothing, so this is the pose; whoever switches the animator
// off puts the scale back.
class Pulse : public engine::Component {
 public:
  // After the animator has advanced this frame.
  static constexpr int kExecutionOrder = engine::Animator::kExecutionOrder + 1;

  float amount = 0.1f;  // of the object's size at the peak

  void LateUpdate() override;
};
