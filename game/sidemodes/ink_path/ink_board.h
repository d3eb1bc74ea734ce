#pragma once
// An Ink Path board read from its level sheet: '.' free, '#' wall, 'S' start, 'G' goal,
// 'K' key, 'X' hazard; `ink` is how many steps of path the player may draw.

#include <optional>
#include <string>
#include <vector>

#include "game/sidemodes/board_geometry.h"
#include "game/sidemodes/level_sheet.h"

struct InkBoard {
  const LevelSheet* sheet = nullptr;
  Cell start, goal;
  std::vector<Cell> keys;
  int ink = 0;

  // Nothing, with `error`, when the sheet lacks one start and one goal.
  static std::optional<InkBoard> From(const LevelSheet& sheet, std::string* error = nullptr);

  char At(Cell cell) const { return sheet->At(cell.x, cell.y); }
  // A cell a path may enter: on the board and not a wall.
  bool Open(Cell cell) const;
  static bool Adjacent(Cell a, Cell b);
};
