#pragma once
// Graphic: something an interface object draws (an image or a text) inside its
// RectTransform. Graphics marked as raycast targets are what the pointer hits; the
// others are drawn but let presses through to what lies below.

#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget;

  // Null when the object has none; such a graphic is neither drawn nor hit.
  RectTransform* rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

 protected:
  explicit Graphic(bool raycastTargetByDefault) : raycastTarget(raycastTargetByDefault) {}
};

}  // namespace engine
