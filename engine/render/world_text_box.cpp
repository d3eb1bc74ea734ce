/*
 * Projects a text's centre to pixels and sizes its box by the scale at that depth.
 */
#include "engine/render/world_text_box.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

float PixelsPerUnitAt(const CameraProjection& view, float imageHeight, float depth) {
  // At 60 degrees, 1080 pixels high and depth 10, one unit spans 540 / 5.77, about 94 pixels.
  const float halfFov = view.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f;
  return imageHeight * 0.5f / (depth * std::tan(halfFov));
}

std::optional<Rect> WorldTextBox(const CameraProjection& view, Vector2 imageSize, const TextMesh& text) {
  const Vector3 at = view.WorldToViewportPoint(text.transform().position());
  // The margin above zero also keeps the division by depth below from blowing up.
  if (at.z <= 0.05f) return std::nullopt;
  // Height scale applies to both sides, so stretching the object along x does not widen the box.
  const float scale = std::fabs(text.transform().lossyScale().y);
  const float pixels = PixelsPerUnitAt(view, imageSize.y, at.z) * scale;
  const float width = text.boxWidth * pixels;
  const float height = text.characterSize * pixels;
  return Rect{at.x * imageSize.x - width / 2, at.y * imageSize.y - height / 2, width, height};
}

}  // namespace engine
