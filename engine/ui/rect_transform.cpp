/*
 * Works out where interface rects land on the screen. Each query walks up to the nearest canvas,
 * then lays the chain out from there down. Scales stay out of the layout and are gathered in a
 * ScaleMap, applied only at the end, so scaling a parent never changes the sizes its children are
 * laid out with.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

Vector2 Multiply(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

Vector2 RectTransform::ScaleMap::Apply(Vector2 p) const { return Multiply(p, scale) + offset; }

Rect RectTransform::ScaleMap::Apply(Rect r) const {
  // Corners, not size: a negative scale mirrors the rect but keeps it well-formed.
  return Rect::FromCorners(Apply(Vector2{r.x, r.y}), Apply(Vector2{r.xMax(), r.yMax()}));
}

// Expands scale * (inner.scale * p + inner.offset) + offset. Scale 2, offset 10 after scale 3,
// offset 1 gives scale 6, offset 12.
RectTransform::ScaleMap RectTransform::ScaleMap::After(ScaleMap inner) const {
  return {Multiply(scale, inner.scale), Multiply(scale, inner.offset) + offset};
}

Rect RectTransform::screenRect() const {
  const Placement placement = Place();
  if (placement.isCanvas) return placement.layout;
  return placement.ancestors.After(OwnScale(placement.layout)).Apply(placement.layout);
}

Vector2 RectTransform::screenPosition() const {
  const Placement placement = Place();
  // The own scale leaves the pivot where it is.
  return placement.ancestors.Apply(placement.layout.PointAt(pivot));
}

Vector2 RectTransform::size() const {
  const Placement placement = Place();
  return Vector2{placement.layout.width, placement.layout.height} * (1 / placement.unit);
}

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
  const Placement placement = Place();
  if (placement.isCanvas) return;
  const Vector2 missing = screenPoint - placement.ancestors.Apply(placement.layout.PointAt(pivot));
  // One canvas unit of anchored position moves the pivot by unit * scale pixels.
  const Vector2 perUnit = placement.ancestors.scale * placement.unit;
  // With unit 2 and an ancestor scale of 1.5, a canvas unit is 3 pixels, so 30 missing pixels add
  // 10. The test avoids dividing by zero.
  if (perUnit.x != 0) anchoredPosition.x += missing.x / perUnit.x;
  if (perUnit.y != 0) anchoredPosition.y += missing.y / perUnit.y;
}

RectTransform::Placement RectTransform::Place() const {
  Placement placement;
  const Screen& screen = world().screen();
  // The whole screen, at one pixel per unit, stands in as the parent when the chain has no canvas.
  placement.layout = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  PlaceDownTo(&gameObject(), placement);
  return placement;
}

void RectTransform::PlaceDownTo(const GameObject* node, Placement& placement) const {
  if (!node) return;
  if (const Canvas* canvas = node->GetComponent<Canvas>()) {
    placement.unit = canvas->scaleFactor();
    placement.layout = canvas->screenArea();
    placement.isCanvas = node == &gameObject();
    return;
  }
  // Parents come first because each layout needs its parent's. A node without a RectTransform adds
  // neither layout nor scale.
  PlaceDownTo(node->parent(), placement);
  // Lay out from the top down; every scale above this object joins the map.
  if (const auto* rect = node->GetComponent<RectTransform>()) {
    placement.layout = rect->LayoutWithin(placement.layout, placement.unit);
    // The object's own scale is left out: screenRect adds it, while the pivot does not need it.
    if (rect != this) placement.ancestors = placement.ancestors.After(rect->OwnScale(placement.layout));
  }
}

// In a parent 200 wide, with anchors and pivot at 0.5, sizeDelta 100, anchoredPosition 10 and unit
// 1, the pivot lands at 110 and the rect spans 60 to 160.
Rect RectTransform::LayoutWithin(Rect parent, float unit) const {
  const Vector2 low = parent.PointAt(anchorMin);
  const Vector2 high = parent.PointAt(anchorMax);
  const Vector2 size = (high - low) + sizeDelta * unit;
  const Vector2 pivotPoint = low + Multiply(high - low, pivot) + anchoredPosition * unit;
  const Vector2 corner = pivotPoint - Multiply(size, pivot);
  return {corner.x, corner.y, size.x, size.y};
}

RectTransform::ScaleMap RectTransform::OwnScale(Rect layout) const {
  const Vector3 local = transform().localScale();
  const Vector2 scale{local.x, local.y};
  const Vector2 center = layout.PointAt(pivot);
  // Around the pivot: p -> center + (p - center) * scale.
  return {scale, center - Multiply(center, scale)};
}

}  // namespace engine
