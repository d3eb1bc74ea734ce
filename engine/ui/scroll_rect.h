#pragma once
// ScrollRect: a list the player drags. The content rect moves inside the viewport
// rect and is kept covering it: it cannot be dragged past its ends, and a content
// smaller than the viewport rests at the viewport's top-left. Whatever lies inside the
// viewport is clipped to it, for drawing and for hits alike. InterfaceEvents turns a
// press on the list that travels far enough into scrolling.

#include <optional>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class GameObject;

class ScrollRect : public Component {
 public:
  Ref<RectTransform> viewport;  // empty: the scroll rect's own rect
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;

  // Moves the content by screen pixels on the scrolling axes, kept within its ends.
  void ScrollBy(Vector2 screenDelta);
  // 0..1 on each axis: x 0 is the left end, y 1 the top end. A content that does not
  // overflow the viewport on an axis reads as resting there (x 0, y 1).
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);

  const RectTransform* viewportRect() const;

 private:
  // One axis of the content against the viewport.
  struct Axis {
    float offset;  // how far the viewport's low edge lies past the content's
    float slack;   // how much longer the content is than the viewport
    float rest;    // the normalized position of a content that does not overflow

    // The offset nearest to `wanted` that keeps the content covering the viewport.
    float Settle(float wanted) const;
    float normalized() const { return slack > 0 ? offset / slack : rest; }
  };
  struct Axes {
    Axis x, y;
  };

  // None without a content or a viewport.
  std::optional<Axes> Measure() const;
  void MoveContent(const Axes& axes, Vector2 wantedOffset);
};

// The screen area an object is clipped to by the scroll viewports it lies in; none
// when it is not inside one.
std::optional<Rect> InterfaceClipRect(const GameObject& object);

}  // namespace engine
