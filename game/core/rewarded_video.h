#pragma once

#include <functional>

#include "engine/core/world.h"

// Asks the world's ad bridge for a rewarded video. A world without an ad bridge has no
// video to show: the failure action runs at once, and the log says why.
void RequestRewardedVideo(engine::World& world, std::function<void()> rewardCompleteAction,
                          std::function<void()> rewardFailAction);
