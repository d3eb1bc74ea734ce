/*
 * Answers how large a canvas unit is and which part of the screen a canvas covers, deferring to a
 * CanvasScaler on the same object. A missing or disabled scaler means scale 1 and the full screen;
 * both queries apply the same test, so scale and area agree.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/layers.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
  return scaler && scaler->enabled() ? scaler->scaleFactor() : 1.0f;
}

Rect Canvas::screenArea() const {
  const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
  if (scaler && scaler->enabled()) return scaler->area();
  const Screen& screen = world().screen();
  return {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

GameObject& CreateScaledCanvas(World& world, std::string name, int sortingOrder, Vector2 referenceResolution) {
  GameObject& canvas = world.CreateObject(std::move(name));
  canvas.SetLayer(Layers::NameToLayer("UI"));
  canvas.AddComponent<Canvas>().sortingOrder = sortingOrder;
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  scaler.referenceResolution = referenceResolution;
  // Halfway blends the ratios geometrically: width ratio 0.5 with height ratio 1 scales by about
  // 0.71.
  scaler.matchWidthOrHeight = 0.5f;
  canvas.AddComponent<RectTransform>();
  return canvas;
}

}  // namespace engine
