#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

// One of the field's 16 platforms. Its object is tagged "Platform" and lies on the
// platform layer; a monster stands on it by being its child.
class Platform : public engine::Component {
 public:
  int index = 0;  // 0 to 15, unique, set in the scene
};

// The first active "Platform" object whose index is `index`; null when none carries it.
engine::GameObject* FindPlatform(const engine::World& world, int index);
