/*
 * Derives a canvas's column and scale from the current screen size on each call, so a resize needs
 * no notification. The column comes first, and the scale is then computed from its size.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace engine {

float CanvasScaler::scaleFactor() const {
  const Rect covered = area();
  return ScaleFactorFor({covered.width, covered.height}, referenceResolution, matchWidthOrHeight);
}

Rect CanvasScaler::area() const {
  const Screen& screen = world().screen();
  return AreaFor({static_cast<float>(screen.width), static_cast<float>(screen.height)}, widestAspect);
}

Rect CanvasScaler::AreaFor(Vector2 screen, float widestAspect) {
  if (widestAspect <= 0 || screen.y <= 0 || screen.x <= screen.y * widestAspect) return {0, 0, screen.x, screen.y};
  // A 1920 x 1080 screen at aspect 0.5625 gives a column 607.5 wide, starting at x 656.25.
  const float width = screen.y * widestAspect;
  return {(screen.x - width) / 2, 0, width, screen.y};
}

float CanvasScaler::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  // Ratios 2 and 8 have logs 1 and 3; match 0.5 gives 2, so the scale is 4.
  const float widthLog = std::log2(screen.x / reference.x);
  const float heightLog = std::log2(screen.y / reference.y);
  const float t = std::clamp(match, 0.0f, 1.0f);
  return std::exp2(widthLog + (heightLog - widthLog) * t);
}

}  // namespace engine
