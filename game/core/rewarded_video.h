#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/world.h"

// Asks the world's ad bridge for a rewarded video. A world without an ad bridge has no
// video to show: the failure action runs at once, and the log says why. What the
// complete action changed is saved as soon as it has run.
void RequestRewardedVideo(engine::World& world, std::function<void()> rewardCompleteAction,
                          std::function<void()> rewardFailAction);

// The same for a component that may be gone by the time the video ends (a scene
// reload, a closed panel): each action gets the component while it still exists and
// does not run at all once it has been destroyed.
template <class T>
void RequestRewardedVideoFor(T& component, std::function<void(T&)> rewardCompleteAction,
                             std::function<void(T&)> rewardFailAction) {
  engine::Ref<T> self(&component);
  RequestRewardedVideo(
      component.world(),
      [self, complete = std::move(rewardCompleteAction)] {
        if (T* target = self.get()) complete(*target);
      },
      [self, fail = std::move(rewardFailAction)] {
        if (T* target = self.get()) fail(*target);
      });
}

// Writes the game to disk at once: what the player watched a video for must not wait
// for the next pause or autosave, where a kill would lose it. With the merge game
// running that is its full save; elsewhere (the hub) the stored settings.
void SaveWhatAVideoPaidFor(engine::World& world);
