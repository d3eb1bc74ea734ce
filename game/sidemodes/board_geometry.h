#pragma once
// Where a level sheet's grid lies on the ground (y = 0), and where the pointer meets
// the ground: every side mode lays its grid out with one unit-square cell per
// character, centred on the origin, the top row farthest (+z).

#include <optional>

#include "engine/base/math.h"
#include "engine/fwd.h"

struct Cell {
  int x = 0;
  int y = 0;  // from the top row
  bool operator==(const Cell&) const = default;
};

struct BoardGeometry {
  int width = 0;
  int height = 0;
  float cellSize = 1;

  engine::Vector3 CellCentre(Cell cell) const;
  // The cell under a ground point; nothing outside the board.
  std::optional<Cell> CellAt(engine::Vector3 ground) const;
  float halfWidth() const { return width * cellSize / 2; }
  float halfDepth() const { return height * cellSize / 2; }
};

// The point of the ground under a screen point, seen through the main camera; nothing
// when there is no camera or the ray misses the ground.
std::optional<engine::Vector3> GroundUnderScreenPoint(engine::World& world, engine::Vector2 screenPoint);
// The ground under the pointer while it is held on the game, not on the interface (a
// press on the pause button steers nothing).
std::optional<engine::Vector3> GroundUnderHeldPointer(engine::World& world);
// The screen point (pixels, origin bottom-left) a world point shows at.
std::optional<engine::Vector2> ScreenPointOf(engine::World& world, engine::Vector3 point);
