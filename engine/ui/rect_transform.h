#pragma once
// RectTransform: the rectangle of an interface object, laid out inside its parent's.
//
// The anchors pick two points of the parent rect (0..1 on each axis); the rect spans
// between them, grown by `sizeDelta`, and `anchoredPosition` moves its pivot away from
// the point between the anchors that the pivot weights. Offsets are in canvas units.
// The layout chain runs up through parents with a RectTransform to the nearest Canvas,
// whose rect is the whole screen. The local scale of each object in the chain (not of
// the canvas) then scales its rect and everything below it around its pivot, as a
// button's press effect does. Rotation and position of the transform are ignored.

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};
  Vector2 pivot{0.5f, 0.5f};

  // Where the object is drawn and hit, in screen pixels.
  Rect screenRect() const;
  // Where its pivot is drawn.
  Vector2 screenPosition() const;
  // Width and height in canvas units, before any scale.
  Vector2 size() const;
  // Moves the rect (through its anchored position) so its pivot is drawn at the point.
  // A canvas's own rect, and an axis scaled to nothing above it, cannot move.
  void SetScreenPosition(Vector2 screenPoint);

 private:
  // Per-axis `p * scale + offset`: the effect of a chain of scales around pivots.
  struct ScaleMap {
    Vector2 scale{1, 1};
    Vector2 offset;
    Vector2 Apply(Vector2 p) const;
    Rect Apply(Rect r) const;
    // This map after `inner`.
    ScaleMap After(ScaleMap inner) const;
  };
  struct Placement {
    Rect layout;         // before any scale
    ScaleMap ancestors;  // the scales of the objects above this one
    float unit = 1;      // screen pixels per canvas unit
    bool isCanvas = false;
  };

  Placement Place() const;
  // Lays out the chain from the canvas (or the screen) down to `node` into `placement`,
  // on the way back from the walk up, so no list of the chain is needed.
  void PlaceDownTo(const GameObject* node, Placement& placement) const;
  Rect LayoutWithin(Rect parent, float unit) const;
  ScaleMap OwnScale(Rect layout) const;
};

}  // namespace engine
