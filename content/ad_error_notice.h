#pragma once
// The ad-failure notice above every playground screen: "No video available right now"
// for each rewarded-video offer of the playground and the battle whose video cannot be
// shown.

#include "engine/fwd.h"

namespace content {

// Builds the notice and subscribes it to every video offer of the scene, so it is built
// after all of them: the three upgrades, the level reward, the offline earnings, the
// fortune wheel, the won battle and the consolation prize.
void BuildAdErrorNotice(engine::World& world);

}  // namespace content
