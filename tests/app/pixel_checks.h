#pragma once
// Colour checks on rendered frames: whether a drawn pixel shows a colour, that is the
// same hue within a band of brightness (lighting shades figures; a dim darkens the
// interface under a popup).

#include <cmath>
#include <cstdint>

#include "engine/base/color.h"

namespace app_test {

inline bool ShowsColour(const std::uint8_t* pixel, const engine::Color& color, float similarity, float darkest,
                        float brightest) {
  const float p[3] = {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
  const float c[3] = {color.r, color.g, color.b};
  float dot = 0, pp = 0, cc = 0;
  for (int i = 0; i < 3; ++i) {
    dot += p[i] * c[i];
    pp += p[i] * p[i];
    cc += c[i] * c[i];
  }
  const float brightness = std::sqrt(pp / cc);
  return dot / std::sqrt(pp * cc) > similarity && brightness > darkest && brightness < brightest;
}

// The same hue under some lighting, not too dark.
inline bool LooksLike(const std::uint8_t* pixel, const engine::Color& color) {
  return ShowsColour(pixel, color, 0.995f, 0.45f, 1.15f);
}

}  // namespace app_test
