#pragma once
// The title of the start scene: the game's name drawn as a logo over a stage of
// dancing monsters; the loading bar appears below them.

#include "engine/fwd.h"

namespace content {

void BuildTitleScreen(engine::World& world);

}  // namespace content
