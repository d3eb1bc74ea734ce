/*
 * Scans a sheet once to find the start, goal, keys and ink, and answers which cells a path may
 * use.
 */
#include "game/sidemodes/ink_path/ink_board.h"

#include <cstdlib>

std::optional<InkBoard> InkBoard::From(const LevelSheet& sheet, std::string* error) {
  InkBoard board;
  // Only a pointer is kept, so the sheet must outlive the board.
  board.sheet = &sheet;
  // Missing ink reads as 0 and is accepted; only a value too large for an int fails.
  const std::optional<int> ink = sheet.WholeValue("ink", 0);
  if (!ink) {
    if (error) *error = "needs ink that can be counted";
    return std::nullopt;
  }
  board.ink = *ink;
  int starts = 0, goals = 0;
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      switch (sheet.At(x, y)) {
        case 'S':
          board.start = {x, y};
          ++starts;
          break;
        case 'G':
          board.goal = {x, y};
          ++goals;
          break;
        case 'K':
          board.keys.push_back({x, y});
          break;
        default:
          break;
      }
    }
  }
  if (starts == 1 && goals == 1) return board;
  if (error) {
    *error = "has " + std::to_string(starts) + " starts and " + std::to_string(goals) + " goals instead of one each";
  }
  return std::nullopt;
}

bool InkBoard::Open(Cell cell) const {
  const char c = At(cell);
  // At gives '\0' off the board, so no separate range check is needed.
  return c != '\0' && c != '#';
}

// A diagonal neighbour sums to 2 and the cell itself to 0, so neither counts.
bool InkBoard::Adjacent(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }
