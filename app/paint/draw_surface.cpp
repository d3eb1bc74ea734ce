/*
 * Stateless conversions from engine colours and float rectangles to the byte colours and
 * whole-pixel rectangles that drawing and clipping use.
 */
#include "app/paint/draw_surface.h"

#include <algorithm>
#include <cmath>

namespace app {

PaintColor ToPaintColor(const engine::Color& color, float brightness) {
  // Clamping first keeps the cast within a byte, and the added half rounds to nearest: 0.5 gives
  // 128.
  auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {channel(color.r * brightness), channel(color.g * brightness), channel(color.b * brightness),
          channel(color.a)};
}

PaintColor Faded(PaintColor color, float opacity) {
  if (opacity >= 1) return color;
  // Alpha 200 at opacity 0.25 becomes 50.
  color.a = static_cast<std::uint8_t>(static_cast<float>(color.a) * std::clamp(opacity, 0.0f, 1.0f) + 0.5f);
  return color;
}

PixelRect CoveringPixels(const PaintRect& area) {
  return {static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
          static_cast<int>(std::ceil(area.w)), static_cast<int>(std::ceil(area.h))};
}

std::optional<PixelRect> Overlap(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
  // Rects that only share an edge do not overlap: spans 0..10 and 10..20 give left 10 and right
  // 10. A returned rect is therefore at least one pixel each way.
  if (right <= left || bottom <= top) return std::nullopt;
  return PixelRect{left, top, right - left, bottom - top};
}

}  // namespace app
