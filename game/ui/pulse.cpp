/*
 * Poses the object from the animator's loop position; without a playing state the scale is left
 * untouched.
 */
#include "game/ui/pulse.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"

void Pulse::LateUpdate() {
  const engine::Animator* animator = gameObject().GetComponent<engine::Animator>();
  if (!animator || !animator->enabled() || animator->currentStateName().empty()) return;
  const double loops = animator->normalizedTime();
  // 2.5 loops give 0.5, the peak of the sine: scale 1.1 at the default amount.
  const float phase = static_cast<float>(loops - std::floor(loops));
  const float scale = 1 + amount * std::sin(std::numbers::pi_v<float> * phase);
  transform().SetLocalScale({scale, scale, 1});
}
