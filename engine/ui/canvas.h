#pragma once
// Canvas: the root of an interface layer drawn over the screen. Every canvas covers the
// whole screen; objects below it are laid out by their RectTransforms in canvas units
// (screen pixels divided by the scale factor). Canvases are drawn and hit-tested in
// ascending `sortingOrder`, creation order breaking ties. A canvas nested under another
// starts a layer of its own. A disabled canvas hides its layer.

#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas : public Component {
 public:
  int sortingOrder = 0;

  // Screen pixels per canvas unit: the factor of an enabled CanvasScaler on the same
  // object, else 1.
  float scaleFactor() const;
  // The part of the screen the canvas covers: the whole of it, or the column of an
  // enabled CanvasScaler.
  Rect screenArea() const;
};

class GameObject;
class World;

// A new screen-covering interface root on the "UI" layer: a canvas drawn at
// `sortingOrder`, scaled from `referenceResolution` to the screen, matching width and
// height halfway.
GameObject& CreateScaledCanvas(World& world, std::string name, int sortingOrder, Vector2 referenceResolution);

}  // namespace engine
