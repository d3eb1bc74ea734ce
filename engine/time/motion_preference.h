#pragma once
// The player's wish for less movement on screen. While it is reduced, tweens run a
// short share of their length (unless they keep it: a tween that shows time passing)
// and decorative effects are not shown. Nothing that decides play reads it.

#include "engine/core/world.h"

namespace engine {

class MotionPreference : public WorldService {
 public:
  explicit MotionPreference(World&) {}

  bool reduced = false;

  // The share of its length a tween runs while motion is reduced.
  static constexpr float kReducedTweenShare = 0.25f;
  float tweenShare() const { return reduced ? kReducedTweenShare : 1.0f; }
};

}  // namespace engine
