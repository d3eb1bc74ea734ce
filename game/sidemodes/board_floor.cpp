/*
 * Builds the ground slab as a child of the given parent, sized to twice the board's half extents
 * and put on the floor layer.
 */
#include "game/sidemodes/board_floor.h"

#include "engine/core/world.h"
#include "engine/render/figure.h"
#include "engine/render/layers.h"
#include "game/playground/playground_names.h"

engine::GameObject& LayFloor(engine::World& world, engine::GameObject& parent, const BoardGeometry& board,
                             engine::Color color) {
  engine::GameObject& floor = world.CreateObject("Floor", &parent);
  floor.SetLayer(engine::Layers::NameToLayer(playground_names::kPlatformLayer));
  auto& slab = floor.AddComponent<engine::Figure>();
  slab.color = color;
  slab.size = {board.halfWidth() * 2, 0.1f, board.halfDepth() * 2};
  // Lowered by half its 0.1 thickness, so its top lies at height 0.
  slab.offset = {0, -0.05f, 0};
  return floor;
}
