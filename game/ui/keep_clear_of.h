#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// A widget that two screens share, kept in the free band of whichever is up: at
// `position` normally, at `positionWhileShown` while `screen` is shown (the
// connectivity notice sits above the field, and lower under the battle's stat panel).
class KeepClearOf : public engine::Component {
 public:
  engine::Ref<engine::GameObject> screen;
  engine::Vector2 position;
  engine::Vector2 positionWhileShown;

  void LateUpdate() override;
};
