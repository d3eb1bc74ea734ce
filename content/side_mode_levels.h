#pragma once
// The side modes' levels as designers write them (content/data/*_levels.txt, see
// game/sidemodes/level_sheet.h), compiled into the game.

#include <string>
#include <string_view>
#include <vector>

#include "engine/fwd.h"
#include "game/sidemodes/level_sheet.h"

namespace content {

std::string_view ShippedShadowTagLevels();
std::string_view ShippedMarbleDashLevels();
std::string_view ShippedInkPathLevels();

// The levels of a shipped file that its mode can play: every level the file cannot be
// read for, or that `problemOf` finds a problem with, is named in the log and left out.
std::vector<LevelSheet> ReadLevels(engine::World& world, std::string_view file, std::string_view text,
                                   std::string (*problemOf)(const LevelSheet&));

}  // namespace content
