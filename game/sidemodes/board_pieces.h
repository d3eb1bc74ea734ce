#pragma once
// The pieces a side mode lays a level out with, all under one parent so that the next
// level can clear them: the ground under the board on the floor layer (which the
// painter keeps in its cached background), and objects placed on the board.

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/fwd.h"
#include "game/sidemodes/board_geometry.h"

// One flat slab under the whole grid.
engine::GameObject& LayFloor(engine::World& world, engine::GameObject& parent, const BoardGeometry& board,
                             engine::Color color);
// A new piece under `parent` at a world position.
engine::GameObject& PlacePiece(engine::World& world, engine::GameObject& parent, const char* name, engine::Vector3 at);
// Puts a piece on the floor layer.
void OnFloorLayer(engine::GameObject& piece);
// Every piece under `parent` goes at the end of the frame.
void ClearPieces(engine::World& world, engine::GameObject& parent);
