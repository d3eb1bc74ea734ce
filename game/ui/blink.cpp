/*
 * Computes the alpha from the time since enabling rather than adding to it each frame, so every
 * enabling starts again from transparent.
 */
#include "game/ui/blink.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

#include <cmath>

namespace {

// The alpha `seconds` into the blinking: a triangle wave of period `blinkDuration`.
float AlphaAt(double seconds, float blinkDuration) {
  // A zero or negative period gives a steady, opaque image and keeps fmod from dividing by zero.
  if (blinkDuration <= 0) return 1;
  const double half = blinkDuration / 2.0;
  const double intoCycle = std::fmod(seconds, static_cast<double>(blinkDuration));
  // With a period of 1 s, both 0.25 s and 0.75 s give 0.5.
  const double alpha = intoCycle < half ? intoCycle / half : 1 - (intoCycle - half) / half;
  return static_cast<float>(alpha);
}

}  // namespace

void Blink::OnEnable() {
  image_ = gameObject().GetComponent<engine::Image>();
  startedAt_ = world().clock().time();
  if (image_) image_->color.a = 0;
}

void Blink::Update() {
  if (image_) image_->color.a = AlphaAt(world().clock().time() - startedAt_, blinkDuration);
}
