#pragma once

#include <functional>

#include "engine/core/world.h"

// Asks the world's ad bridge for a rewarded video. A world without an ad bridge has no
// video to show: the failure action runs at once, and the log says why. What the
// complete action changed is saved as soon as it has run.
void RequestRewardedVideo(engine::World& world, std::function<void()> rewardCompleteAction,
                          std::function<void()> rewardFailAction);

// Writes the game to disk at once: what the player watched a video for must not wait
// for the next pause or autosave, where a kill would lose it. With the merge game
// running that is its full save; elsewhere (the hub) the stored settings.
void SaveWhatAVideoPaidFor(engine::World& world);
