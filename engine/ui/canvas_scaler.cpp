#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace engine {

float CanvasScaler::scaleFactor() const {
  const Screen& screen = world().screen();
  return ScaleFactorFor({static_cast<float>(screen.width), static_cast<float>(screen.height)},
                        referenceResolution, matchWidthOrHeight);
}

float CanvasScaler::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  const float widthLog = std::log2(screen.x / reference.x);
  const float heightLog = std::log2(screen.y / reference.y);
  const float t = std::clamp(match, 0.0f, 1.0f);
  return std::exp2(widthLog + (heightLog - widthLog) * t);
}

}  // namespace engine
