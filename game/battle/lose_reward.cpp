/*
 * Prices the offer at the moment it is shown and keeps it in `reward`, so the amount credited
 * after the video is the one the player saw, even if upgrade prices have changed meanwhile.
 * ShowLoseReward therefore has to run before GetReward.
 */
#include "game/battle/lose_reward.h"

#include <algorithm>

#include "game/core/game_values.h"
#include "game/core/new_reward.h"
#include "game/core/rewarded_video.h"

namespace {
constexpr float kShareOfDearestUpgrade = 5;
}  // namespace

float LoseReward::GetMostValuedUpgrade() const {
  const GameValues* values = GameValues::values.get();
  if (!values) return 0;
  return std::max({static_cast<float>(values->nextIncomePrice), static_cast<float>(values->nextMonsterPrice),
                   static_cast<float>(values->nextSpeedPrice)});
}

void LoseReward::ShowLoseReward() {
  if (canvas) canvas->SetActive(true);
  if (engine::GameObject* panel = gameObject().GetChild(0)) panel->SetActive(true);
  // With next prices of 200, 1000 and 350 the offer is 1000 / 5 = 200; without a GameValues it is
  // 0.
  reward = GetMostValuedUpgrade() / kShareOfDearestUpgrade;
  if (rewardText) rewardText->text = GameValues::FormatNumber(reward);
}

void LoseReward::GetReward() {
  RequestRewardedVideoFor<LoseReward>(
      *this,
      [](LoseReward& self) {
        if (self.newReward) self.newReward->AddReward(self.reward);
        if (self.canvas) self.canvas->SetActive(false);
      },
      [](LoseReward& self) {
        self.NotifyObserver(GameAction::AdFail);
        if (self.canvas) self.canvas->SetActive(false);
      });
}
