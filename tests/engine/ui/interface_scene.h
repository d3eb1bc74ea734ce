#pragma once
// A world with one overlay canvas on the default 540x960 screen and helpers that place
// interface objects at pixel rects, so a test can reason in screen pixels.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_events.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

class InterfaceScene {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  InterfaceScene() : canvas(AddCanvas("canvas")) { world.Service<InterfaceEvents>(); }

  GameObject& AddCanvas(std::string name, int sortingOrder = 0) {
    GameObject& object = world.CreateObject(std::move(name));
    object.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
  }

  // A rect at the given pixels relative to its parent's bottom-left corner (without
  // a scaler, canvas units are pixels).
  GameObject& AddRect(std::string name, GameObject& parent, Rect pixels) {
    GameObject& object = world.CreateObject(std::move(name), &parent);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = {pixels.x, pixels.y};
    rect.sizeDelta = {pixels.width, pixels.height};
    return object;
  }

  GameObject& AddImage(std::string name, GameObject& parent, Rect pixels) {
    GameObject& object = AddRect(std::move(name), parent, pixels);
    object.AddComponent<Image>();
    return object;
  }

  // An image with a button that counts its clicks in `clicks`.
  GameObject& AddButton(std::string name, GameObject& parent, Rect pixels, int& clicks) {
    GameObject& object = AddImage(std::move(name), parent, pixels);
    object.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
    return object;
  }

  InterfaceEvents& events() { return world.Service<InterfaceEvents>(); }

  void PressAt(Vector2 point) {
    world.input().PressPointer(point);
    world.Step(kStep);
  }
  void MoveTo(Vector2 point) {
    world.input().MovePointer(point);
    world.Step(kStep);
  }
  void ReleaseAt(Vector2 point) {
    world.input().ReleasePointer(point);
    world.Step(kStep);
  }
  void Tap(Vector2 point) {
    PressAt(point);
    ReleaseAt(point);
  }

  World world;
  GameObject& canvas;
};

}  // namespace engine::testing
