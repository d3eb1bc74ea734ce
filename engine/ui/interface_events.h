#pragma once
// InterfaceEvents: routes the pointer to the interface every frame, before any
// component starts or updates, so game code in the same frame knows whether the
// interface took the press.
//
// A press goes to the topmost raycast-target graphic under the pointer (see
// GraphicsInDrawOrder; scroll viewports clip; a PointerPassThrough lets it through).
// If that graphic or one of its ancestors has a Button that is clickable, the button is
// pressed and becomes the selected object. The release clicks it only if it lands on
// the same button; a press never clicks, even in the frame of another pointer's release
// (presses and releases are taken in the order they came, each where it happened). A
// press inside a ScrollRect that travels `dragThreshold` pixels scrolls the list
// instead and cancels the button press. A turn of the mouse wheel scrolls the list
// under the pointer.
//
// Turned on per world by asking for it once: world.Service<InterfaceEvents>().

#include "engine/base/math.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

class InterfaceEvents : public WorldService {
 public:
  explicit InterfaceEvents(World& world);

  float dragThreshold = 10;  // screen pixels
  float wheelStep = 60;      // screen pixels a list scrolls per notch of the mouse wheel

  // The topmost raycast-target graphic at the point; null over nothing.
  Graphic* GraphicAt(Vector2 screenPoint) const;
  // Whether the pointer, where it is now, is over a raycast-target graphic.
  bool IsPointerOverInterface() const;
  // From the frame of a press that hit the interface until the frame of its release,
  // so game code can leave that gesture alone.
  bool PointerCapturedByInterface() const { return captured_; }

  // For the headless driver: a press and a release at the centre of the object's rect
  // through the same path as the pointer. Nothing happens, and false comes back, unless
  // the press would land on the object's own Button; true when the click fired.
  bool Click(GameObject& buttonObject);

 private:
  void Route();
  void Press(Vector2 point);
  void Track(Vector2 point);
  // True when the release clicked the pressed button.
  bool Release(Vector2 point);
  void CancelPress();
  // Scrolls the list under the pointer.
  void Wheel(Vector2 point, Vector2 turn);
  Button* ButtonAt(Vector2 point) const;

  World& world_;
  Ref<Button> pressedButton_;
  Ref<ScrollRect> scroll_;  // the list under the press, which a drag would move
  Vector2 pressPoint_;
  Vector2 lastDragPoint_;
  bool dragging_ = false;
  bool captured_ = false;
};

}  // namespace engine
