#pragma once
// The side modes' levels as designers write them (content/data/*_levels.txt, see
// game/sidemodes/level_sheet.h), compiled into the game.

#include <string_view>
#include <vector>

#include "game/sidemodes/level_sheet.h"

namespace engine {
class World;
}

namespace content {

std::string_view ShippedShadowTagLevels();
std::string_view ShippedMarbleDashLevels();
std::string_view ShippedInkPathLevels();

// The levels of a shipped file; every level it refuses is named in the log.
std::vector<LevelSheet> ReadLevels(engine::World& world, std::string_view file, std::string_view text);

}  // namespace content
