#pragma once

#include <cmath>
#include <cstdint>

#include "engine/base/color.h"

namespace app {

// Whether a drawn pixel shows `color` under some lighting: the same hue, not too dark.
inline bool LooksLike(const std::uint8_t* pixel, const engine::Color& color) {
  const float p[3] = {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
  const float c[3] = {color.r, color.g, color.b};
  float dot = 0, pp = 0, cc = 0;
  for (int i = 0; i < 3; ++i) {
    dot += p[i] * c[i];
    pp += p[i] * p[i];
    cc += c[i] * c[i];
  }
  const float similarity = dot / std::sqrt(pp * cc);
  const float brightness = std::sqrt(pp / cc);
  return similarity > 0.995f && brightness > 0.45f && brightness < 1.15f;
}

}  // namespace app
