#pragma once
// The side modes' levels as designers write them: one text file per mode, a block per
// level. A block opens with "level N", then holds "name value" lines (numbers) and the
// rows of its grid, top row first, one character a cell. Lines starting with "# "
// are comments:
//
//   level 1
//   seconds 30
//   ..R..
//   .#.#.
//   ..P..

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LevelSheet {
  int number = 0;
  std::map<std::string, float, std::less<>> values;
  std::vector<std::string> rows;  // top row first, all of one width

  float Value(std::string_view name, float fallback) const;
  // The value without its fraction, or nothing when that is beyond int.
  std::optional<int> WholeValue(std::string_view name, int fallback) const;
  int width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
  int height() const { return static_cast<int>(rows.size()); }
  // The cell at column `x`, row `y` counted from the top; '\0' outside the grid.
  char At(int x, int y) const;
};

struct LevelSheets {
  std::vector<LevelSheet> levels;
  std::vector<std::string> errors;  // "line 12: ..." for every line or level that is refused
};

// Levels must be numbered 1, 2, 3 ... in order, each with a grid whose rows are of one
// width; a level that breaks this is left out and named in `errors`.
LevelSheets ParseLevelSheets(std::string_view text);
