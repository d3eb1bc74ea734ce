#pragma once
// Scene 2, the game hub: a card for the merge game and one for each side mode with
// their statistics, the side modes' play and unlock buttons, back to the merge game
// and quit.

#include "engine/fwd.h"

namespace content {

void BuildHubScene(engine::World& world);

}  // namespace content
