#pragma once
#include <cstdint>
#include <optional>

#include "engine/base/math.h"
#include "engine/core/ref.h"
#include "game/core/observer.h"

class FixedTouchField;

// The battle camera's rig, turned by swipes over the swipe area while dragging is
// allowed: yaw within 135..225 degrees, tilt within 0..50. Every next opponent and
// every hiding of the rig returns it to its wake-time rotation.
class RotateBattleCam : public engine::Component, public IObserver {
 public:
  engine::Ref<FixedTouchField> swipeArea;
  engine::Ref<Subject> winScreen;  // Battle (next opponent)

  void OnNotify(GameAction action) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Vector3 originalRotation;
  Subscription subscription_;
  // The placement stamp of the rig when a turn without a swipe last left it unchanged.
  std::optional<std::uint64_t> settledAt_;
};

// The swipe area: the pointer's movement of this frame, in screen pixels, while a press
// that started on it lasts.
class FixedTouchField : public engine::Component {
 public:
  static constexpr int kMousePointerId = -1;
  engine::Vector2 TouchDist;
  engine::Vector2 PointerOld;
  int PointerId = 0;
  bool Pressed = false;

  void OnPointerDown(int pointerId, engine::Vector2 position);
  void OnPointerUp();
  void Update() override;
};
