#include "game/core/rewarded_video.h"

#include "game/core/ad_requests.h"
#include "game/core/instance_lookup.h"

void RequestRewardedVideo(engine::World& world, std::function<void()> rewardCompleteAction,
                          std::function<void()> rewardFailAction) {
  if (auto* ads = FindInstance<RewardedVideoRequester>(world)) {
    ads->LoadAdRewarded(std::move(rewardCompleteAction), std::move(rewardFailAction));
    return;
  }
  world.log().Write("Rewarded video unavailable: no ad bridge");
  if (rewardFailAction) rewardFailAction();
}
