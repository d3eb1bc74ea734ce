/*
 * Moves a list's content within its viewport. Scrolling and setting a position both measure the
 * two rects afresh, then pass a wanted offset to MoveContent, which settles it within the ends.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

float ScrollRect::Axis::Settle(float wanted) const {
  // A content of 500 in a viewport of 300 has slack 200, so a wanted 250 becomes 200. A content of
  // 200 has slack -100; with rest 1 the offset is -100, which lines up the tops.
  return slack > 0 ? std::clamp(wanted, 0.0f, slack) : rest * slack;
}

const RectTransform* ScrollRect::viewportRect() const {
  return viewport ? viewport.get() : gameObject().GetComponent<RectTransform>();
}

void ScrollRect::ScrollBy(Vector2 screenDelta) {
  // Content moving up means the viewport lies further into it from below.
  if (const auto axes = Measure()) {
    MoveContent(*axes, {axes->x.offset - screenDelta.x, axes->y.offset - screenDelta.y});
  }
}

Vector2 ScrollRect::normalizedPosition() const {
  const auto axes = Measure();
  return axes ? Vector2{axes->x.normalized(), axes->y.normalized()} : Vector2{0, 1};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  if (const auto axes = Measure()) {
    MoveContent(*axes, {position.x * axes->x.slack, position.y * axes->y.slack});
  }
}

std::optional<ScrollRect::Axes> ScrollRect::Measure() const {
  const RectTransform* view = viewportRect();
  if (!content || !view) return std::nullopt;
  const Rect c = content->screenRect();
  const Rect v = view->screenRect();
  // Lists rest at their left and top ends.
  return Axes{{v.x - c.x, c.width - v.width, 0}, {v.y - c.y, c.height - v.height, 1}};
}

void ScrollRect::MoveContent(const Axes& axes, Vector2 wantedOffset) {
  // Moving the content up lowers the offset by the same amount, hence old minus settled. A
  // non-scrolling axis is left where it is.
  const Vector2 move{horizontal ? axes.x.offset - axes.x.Settle(wantedOffset.x) : 0,
                     vertical ? axes.y.offset - axes.y.Settle(wantedOffset.y) : 0};
  content->SetScreenPosition(content->screenPosition() + move);
}

std::optional<Rect> InterfaceClipRect(const GameObject& object) {
  std::optional<Rect> clip;
  for (const GameObject* node = &object; node; node = node->parent()) {
    for (const ScrollRect* scroll : node->GetComponents<ScrollRect>()) {
      const RectTransform* view = scroll->viewportRect();
      // Parts of a list outside its viewport are not clipped by it. Nested viewports clip to their
      // overlap.
      if (!view || !object.IsChildOf(view->gameObject())) continue;
      const Rect area = view->screenRect();
      clip = clip ? Rect::Intersection(*clip, area) : area;
    }
  }
  return clip;
}

}  // namespace engine
