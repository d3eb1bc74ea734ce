#include "game/battle/rotate_battle_cam.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface_events.h"
#include "game/core/game_values.h"

namespace {

constexpr float kDeadZonePixels = 5;
constexpr float kDegreesPerPixelSecond = 7;
constexpr float kWrappedTilt = 230;  // a tilt above this went below 0
constexpr float kMaxTilt = 50;
constexpr float kMinYaw = 135;
constexpr float kMaxYaw = 225;

}  // namespace

void RotateBattleCam::Awake() { originalRotation = transform().eulerAngles(); }

void RotateBattleCam::OnEnable() { subscription_.Subscribe(this, {winScreen}); }

void RotateBattleCam::OnDisable() {
  transform().SetEulerAngles(originalRotation);
  subscription_.Unsubscribe(this);
}

void RotateBattleCam::OnNotify(GameAction action) {
  if (action == GameAction::Battle) transform().SetEulerAngles(originalRotation);
}

void RotateBattleCam::Update() {
  const GameValues* values = GameValues::values.get();
  if (!values || !values->draggable || !swipeArea) return;
  const engine::Vector2 swipe = swipeArea->TouchDist;
  const bool swipedX = swipe.x > kDeadZonePixels || swipe.x < -kDeadZonePixels;
  const bool swipedY = swipe.y > kDeadZonePixels || swipe.y < -kDeadZonePixels;
  engine::Transform& rig = transform();
  // Without a swipe the turn below depends on the rig's placement alone: once it left
  // the placement as it was, it does so again until something moves the rig.
  const std::uint64_t before = rig.placementStamp();
  if (!swipedX && !swipedY && settledAt_ == before) return;
  const float dt = world().clock().deltaTime();
  if (swipedX) rig.Rotate({0, swipe.x * kDegreesPerPixelSecond * dt, 0});
  if (swipedY) rig.Rotate({0, 0, swipe.y * kDegreesPerPixelSecond * dt});
  engine::Vector3 euler = rig.eulerAngles();
  euler.x = 0;
  if (euler.z > kWrappedTilt) {
    euler.z = 0;
  } else if (euler.z > kMaxTilt) {
    euler.z = kMaxTilt;
  }
  euler.y = std::clamp(euler.y, kMinYaw, kMaxYaw);
  rig.SetEulerAngles(euler);
  const std::uint64_t after = rig.placementStamp();
  settledAt_ = after == before ? std::optional<std::uint64_t>(after) : std::nullopt;
}

void FixedTouchField::OnPointerDown(int pointerId, engine::Vector2 position) {
  Pressed = true;
  PointerId = pointerId;
  PointerOld = position;
}

void FixedTouchField::OnPointerUp() { Pressed = false; }

void FixedTouchField::Update() {
  // The engine routes presses to buttons only, so the area watches the pointer itself:
  // a press counts when the graphic under it is the area's own.
  const engine::Input& input = world().input();
  if (input.GetMouseButtonDown()) {
    const engine::Graphic* hit = world().Service<engine::InterfaceEvents>().GraphicAt(input.mousePosition());
    if (hit && &hit->gameObject() == &gameObject()) OnPointerDown(kMousePointerId, input.mousePosition());
  }
  if (!Pressed) {
    TouchDist = {0, 0};
    return;
  }
  const bool isTouch = PointerId >= 0 && PointerId < input.touchCount();
  const engine::Vector2 position =
      isTouch ? input.touches()[static_cast<std::size_t>(PointerId)].position : input.mousePosition();
  TouchDist = position - PointerOld;
  PointerOld = position;
  if (input.GetMouseButtonUp()) OnPointerUp();
}
