#include "content/side_mode_levels.h"

#include <string>

#include "engine/core/world.h"

namespace content {

std::vector<LevelSheet> ReadLevels(engine::World& world, std::string_view file, std::string_view text) {
  LevelSheets sheets = ParseLevelSheets(text);
  for (const std::string& error : sheets.errors) world.log().Write(std::string(file) + " " + error);
  return std::move(sheets.levels);
}

}  // namespace content
