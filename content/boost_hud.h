#pragma once
// The boosts on the playground: the two badges with their countdowns at the right edge,
// and the bubbles that float across the middle of the screen offering them.

#include "engine/fwd.h"

class AutoMerge;

namespace content {

void BuildBoostHud(engine::World& world, engine::GameObject& canvas, AutoMerge& autoMerge);

}  // namespace content
