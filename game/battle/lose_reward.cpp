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
  reward = GetMostValuedUpgrade() / kShareOfDearestUpgrade;
  if (rewardText) rewardText->text = GameValues::FormatNumber(reward);
}

void LoseReward::GetReward() {
  engine::Ref<LoseReward> self(this);
  RequestRewardedVideo(
      world(),
      [self] {
        if (!self) return;
        if (self->newReward) self->newReward->AddReward(self->reward);
        if (self->canvas) self->canvas->SetActive(false);
      },
      [self] {
        if (!self) return;
        self->NotifyObserver(GameAction::AdFail);
        if (self->canvas) self->canvas->SetActive(false);
      });
}
