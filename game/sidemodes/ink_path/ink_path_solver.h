#pragma once
// Finds a path a player could draw on an Ink Path board that wins: from the start to
// the goal through every key, never over a hazard or a wall, never through a cell twice
// (drawing back over the path takes ink back), within the level's ink.

#include <optional>
#include <vector>

#include "game/sidemodes/ink_path/ink_board.h"

// The cells from the start to the goal, or nothing when the board cannot be won.
std::optional<std::vector<Cell>> SolveInkPath(const InkBoard& board);
