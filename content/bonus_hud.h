#pragma once
// The playground's bonus features: the left column of round HUD buttons (the fortune
// wheel with its free-spin badge, the collection, the mini-game with its countdown),
// the pending battle reward label in the top bar, the inactivity countdown ring, and
// the wheel popup and the collection browser they open.

#include "engine/fwd.h"

class GameValues;

namespace content {

// Needs the playground HUD (values.playgroundUI) built first.
void BuildBonusFeatures(engine::World& world, GameValues& values);

}  // namespace content
