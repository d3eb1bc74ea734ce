#pragma once
// The experience bar with the player level at the top of the playground, and the
// level-up popup it opens, with the plain and the x3 collect.

#include "engine/fwd.h"

class NewReward;

namespace content {

void BuildLevelUp(engine::World& world, engine::GameObject& canvas, NewReward& rewardDisplay);

}  // namespace content
