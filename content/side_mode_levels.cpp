/*
 * Turns a level text into the sheets a mode can play: parse errors are logged first, then each
 * parsed sheet is kept if `problemOf` returns an empty string.
 */
#include "content/side_mode_levels.h"

#include <string>

#include "engine/core/world.h"

namespace content {

std::vector<LevelSheet> ReadLevels(engine::World& world, std::string_view file, std::string_view text,
                                   std::string (*problemOf)(const LevelSheet&)) {
  LevelSheets sheets = ParseLevelSheets(text);
  for (const std::string& error : sheets.errors) world.log().Write(std::string(file) + " " + error);
  std::vector<LevelSheet> playable;
  for (LevelSheet& sheet : sheets.levels) {
    const std::string problem = problemOf(sheet);
    if (problem.empty()) {
      // A kept sheet keeps its number: with level 2 left out, level 3 moves up to index 1.
      playable.push_back(std::move(sheet));
    } else {
      world.log().Write(std::string(file) + " level " + std::to_string(sheet.number) + " " + problem + "; left out");
    }
  }
  return playable;
}

}  // namespace content
