#include "engine/ui/interface_events.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/pointer_pass_through.h"
#include "engine/ui/rect_transform.h"

namespace engine {

InterfaceEvents::InterfaceEvents(World& world) : world_(world) {
  world_.AddSystem(FramePhase::BeforeStart, [this] { Route(); });
}

Graphic* InterfaceEvents::GraphicAt(Vector2 screenPoint) const {
  const std::vector<Graphic*> drawn = GraphicsInDrawOrder(world_);
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    Graphic& graphic = **it;
    if (!graphic.raycastTarget || !graphic.rectTransform()->screenRect().Contains(screenPoint) ||
        LetsPointerThrough(graphic.gameObject())) {
      continue;
    }
    const auto clip = InterfaceClipRect(graphic.gameObject());
    if (!clip || clip->Contains(screenPoint)) return &graphic;
  }
  return nullptr;
}

bool InterfaceEvents::IsPointerOverInterface() const { return GraphicAt(world_.input().mousePosition()) != nullptr; }

bool InterfaceEvents::Click(GameObject& buttonObject) {
  const RectTransform* rect = buttonObject.GetComponent<RectTransform>();
  const Button* button = buttonObject.GetComponent<Button>();
  if (!rect || !button) return false;
  const Vector2 center = rect->screenRect().center();
  if (ButtonAt(center) != button) return false;
  Press(center);
  return Release(center);
}

void InterfaceEvents::Route() {
  const Input& input = world_.input();
  const Vector2 point = input.mousePosition();
  // In the order they came, each where it happened: a press that follows another
  // pointer's release in the same frame is still held and must not click yet.
  for (const PointerEvent& event : input.pointerEvents()) {
    if (event.pressed) {
      Press(event.position);
    } else {
      Track(event.position);
      Release(event.position);
    }
  }
  if (input.GetMouseButton()) {
    Track(point);
  } else if (!input.GetMouseButtonUp()) {
    captured_ = false;
  }
  if (input.mouseScrollDelta() != Vector2{}) Wheel(point, input.mouseScrollDelta());
}

void InterfaceEvents::Wheel(Vector2 point, Vector2 turn) {
  Graphic* hit = GraphicAt(point);
  ScrollRect* scroll = hit ? hit->gameObject().GetComponentInParent<ScrollRect>() : nullptr;
  if (!scroll || !scroll->isActiveAndEnabled()) return;
  // Turning the wheel away from the player shows what lies above: the content moves
  // down, as a drag downwards would move it.
  scroll->ScrollBy(Vector2{turn.x, -turn.y} * wheelStep);
}

void InterfaceEvents::Press(Vector2 point) {
  CancelPress();  // a release that never arrived must not leave a button held
  dragging_ = false;
  pressPoint_ = point;
  Graphic* hit = GraphicAt(point);
  captured_ = hit != nullptr;
  scroll_ = hit ? hit->gameObject().GetComponentInParent<ScrollRect>() : nullptr;
  Button* button = hit ? hit->gameObject().GetComponentInParent<Button>() : nullptr;
  if (!button || !button->IsClickable()) return;
  button->pressed_ = true;
  pressedButton_ = button;
  world_.SetSelected(&button->gameObject());
}

void InterfaceEvents::Track(Vector2 point) {
  ScrollRect* scroll = scroll_.get();
  if (!scroll || !scroll->isActiveAndEnabled()) return;
  if (!dragging_) {
    if ((point - pressPoint_).magnitude() < dragThreshold) return;
    // The list takes the gesture: the button under the finger must not click.
    dragging_ = true;
    CancelPress();
    lastDragPoint_ = pressPoint_;
  }
  scroll->ScrollBy(point - lastDragPoint_);
  lastDragPoint_ = point;
}

bool InterfaceEvents::Release(Vector2 point) {
  dragging_ = false;
  scroll_ = nullptr;
  Button* button = pressedButton_.get();
  CancelPress();
  if (!button || !button->IsClickable() || ButtonAt(point) != button) return false;
  button->NotifyClick();
  return true;
}

void InterfaceEvents::CancelPress() {
  if (Button* button = pressedButton_.get()) button->pressed_ = false;
  pressedButton_ = nullptr;
}

Button* InterfaceEvents::ButtonAt(Vector2 point) const {
  Graphic* hit = GraphicAt(point);
  return hit ? hit->gameObject().GetComponentInParent<Button>() : nullptr;
}

}  // namespace engine
