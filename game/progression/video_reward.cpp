#include "game/progression/video_reward.h"

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "game/core/rewarded_video.h"

void VideoRewardButton::RequestVideoReward() {
  // The button may be gone by the time the video ends.
  RequestRewardedVideoFor<VideoRewardButton>(
      *this, [](VideoRewardButton& self) { self.DelayReward(true); },
      [](VideoRewardButton& self) {
        self.NotifyObserver(GameAction::AdFail);
        self.DelayReward(false);
      });
}
