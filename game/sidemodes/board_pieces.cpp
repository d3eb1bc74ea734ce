/*
 * Creates, places and clears the objects of a level under one parent, which is all that ties them
 * together: ClearPieces takes every child, whoever made it.
 */
#include "game/sidemodes/board_pieces.h"

#include "engine/core/world.h"
#include "engine/render/figure.h"
#include "engine/render/layers.h"
#include "game/core/playground_names.h"

engine::GameObject& LayFloor(engine::World& world, engine::GameObject& parent, const BoardGeometry& board,
                             engine::Color color) {
  engine::GameObject& floor = world.CreateObject("Floor", &parent);
  OnFloorLayer(floor);
  auto& slab = floor.AddComponent<engine::Figure>();
  slab.color = color;
  slab.size = {board.halfWidth() * 2, 0.1f, board.halfDepth() * 2};
  // Half the slab's thickness, so the pieces stand on its top at height 0.
  slab.offset = {0, -0.05f, 0};
  return floor;
}

engine::GameObject& PlacePiece(engine::World& world, engine::GameObject& parent, const char* name, engine::Vector3 at) {
  engine::GameObject& piece = world.CreateObject(name, &parent);
  piece.transform().SetPosition(at);
  return piece;
}

void OnFloorLayer(engine::GameObject& piece) {
  piece.SetLayer(engine::Layers::NameToLayer(playground_names::kPlatformLayer));
}

void ClearPieces(engine::World& world, engine::GameObject& parent) {
  // Counting down keeps the indices still to come valid even if a destroyed child were to leave
  // the list at once.
  for (int i = parent.childCount() - 1; i >= 0; --i) world.Destroy(*parent.GetChild(i));
}
