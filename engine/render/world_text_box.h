#pragma once
// Where a world text lands on a camera's image: its box (see TextMesh) centred on the
// projection of its object, as tall and as wide as the box's world size at that depth.
// The painter draws the text inside this box, and layouts and checks of the screen
// measure it, so what they measure is what is drawn.

#include <optional>

#include "engine/base/math.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/rect.h"

namespace engine {

// In image pixels (origin bottom-left, y up) of an image `imageSize` pixels big; empty
// when the text stands behind the camera. A text without a box width gets a rect of
// width zero around its centre.
std::optional<Rect> WorldTextBox(const CameraProjection& view, Vector2 imageSize, const TextMesh& text);

// How many pixels one world unit spans at `depth` in front of the camera, on an image
// `imageHeight` pixels high.
float PixelsPerUnitAt(const CameraProjection& view, float imageHeight, float depth);

}  // namespace engine
