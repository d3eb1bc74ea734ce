#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/core/observer.h"

class NewReward;

// The consolation offer after a lost battle: a fifth of the dearest upgrade, paid only
// for a watched video. A failed video announces AdFail (the notice) and pays nothing.
// Its panel is child 0; `canvas` is the offer's screen, hidden when it is settled.
class LoseReward : public Subject {
 public:
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<NewReward> newReward;

  void ShowLoseReward();
  void GetReward();
  float offeredReward() const { return reward; }

 private:
  float GetMostValuedUpgrade() const;
  float reward = 0;
};
