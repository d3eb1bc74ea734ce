#pragma once
// The ground a side mode's board stands on: one flat slab under the whole grid, on the
// floor layer the painter keeps in its cached background.

#include "engine/base/color.h"
#include "game/sidemodes/board_geometry.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

engine::GameObject& LayFloor(engine::World& world, engine::GameObject& parent, const BoardGeometry& board,
                             engine::Color color);
