#pragma once

#include "game/core/observer.h"

// A button whose reward a rewarded video can pay. A watched video runs
// DelayReward(true); a video that fails raises AdFail (the ad-error notice shows it)
// and runs DelayReward(false); a video closed before its reward runs neither.
class VideoRewardButton : public Subject {
 public:
  virtual void DelayReward(bool success) = 0;

 protected:
  void RequestVideoReward();
};
