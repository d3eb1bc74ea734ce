/*
 * Passes a video request to the world's ad bridge, wrapping the complete action so that a save
 * follows it. The bridge may hold that wrapper until the video ends, and it refers to the world,
 * which must still exist then.
 */
#include "game/core/rewarded_video.h"

#include "game/core/ad_requests.h"
#include "game/core/game_values.h"
#include "game/core/instance_lookup.h"

void RequestRewardedVideo(engine::World& world, std::function<void()> rewardCompleteAction,
                          std::function<void()> rewardFailAction) {
  if (auto* ads = FindInstance<RewardedVideoRequester>(world)) {
    ads->LoadAdRewarded(
        [&world, complete = std::move(rewardCompleteAction)] {
          // The reward is applied before the save, or the file would miss it.
          if (complete) complete();
          SaveWhatAVideoPaidFor(world);
        },
        std::move(rewardFailAction));
    return;
  }
  world.log().Write("Rewarded video unavailable: no ad bridge");
  if (rewardFailAction) rewardFailAction();
}

void SaveWhatAVideoPaidFor(engine::World& world) {
  if (GameValues* values = FindInstance<GameValues>(world)) {
    values->StorePlayTimeAndSave();
    return;
  }
  if (!world.settings().Save()) world.log().Write("What the video paid for could not be written to disk");
}
