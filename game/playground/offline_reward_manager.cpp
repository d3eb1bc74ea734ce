/*
 * Turns the time since the last save into a gold offer and pays it out. ShowOfflineEarning stores
 * the amount in rewardGold and opens the popup; both collect buttons later start from that stored
 * amount and end in Pay, which credits the gold and closes the popup.
 */
#include "game/playground/offline_reward_manager.h"

#include <algorithm>

#include "engine/base/locale.h"
#include "engine/core/world.h"
#include "game/core/duration_text.h"
#include "game/core/game_values.h"
#include "game/core/new_reward.h"
#include "game/core/plain_number.h"
#include "game/core/rewarded_video.h"
#include "game/playground/monster_collections.h"

double OfflineRewardManager::AbsenceSeconds(const std::string& last) const {
  const engine::DateTime now = localClock();
  const std::optional<engine::DateTime> saved = engine::Locale::Current().ParseGeneral(last);
  if (!saved) world().log().Write("offline earnings: unreadable last save time '" + last + "', counted as now");
  // An unreadable stamp is replaced by the same `now`, which makes the absence exactly zero.
  return engine::SecondsBetween(saved.value_or(now), now);
}

std::string OfflineRewardManager::AwayText(double seconds) { return "Away " + DurationText(seconds); }

double OfflineRewardManager::IncomeSum(const std::vector<int>& list) const {
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  double sum = 0;
  for (int level : list) {
    if (level <= 0) continue;
    // Level n is read from allies[n - 1]. Unlike AllyOfLevel, a level past the ladder adds nothing
    // instead of counting as the top record.
    if (!catalogue || level > static_cast<int>(catalogue->allies.size())) {
      world().log().Write("offline earnings: no catalogue entry for level " + std::to_string(level));
      continue;
    }
    sum += catalogue->allies[static_cast<std::size_t>(level - 1)].income;
  }
  return sum;
}

void OfflineRewardManager::ShowOfflineEarning(const std::string& last, const std::vector<int>& list) {
  const double away = AbsenceSeconds(last);
  // With 50000 s away and an income sum of 200, the offer is 43200 * 200 * 0.01 = 86400 gold,
  // while the away text still says 13 h 53 min.
  const double elapsed = std::min(away, kLongestAbsenceSeconds);
  if (elapsed < minTime) return;
  rewardGold = elapsed * IncomeSum(list) * kShareOfIncome;
  if (canvas) canvas->SetActive(true);
  if (reward) reward->text = GameValues::FormatNumber(rewardGold);
  if (rewardX3) rewardX3->text = GameValues::FormatNumber(rewardGold * 3);
  if (awayTime) awayTime->text = AwayText(away);
  world().log().Write("total: " + PlainNumber(rewardGold));
}

void OfflineRewardManager::Pay(double amount) {
  if (NewReward* display = NewReward::instance.get()) {
    display->AddReward(amount);
  } else {
    // Without the display the gold still reaches the player.
    world().log().Write("offline earnings: no reward display, crediting " + PlainNumber(amount) + " directly");
    if (GameValues* values = GameValues::values.get()) values->gold += amount;
  }
  if (canvas) canvas->SetActive(false);
}

void OfflineRewardManager::GetReward() { Pay(rewardGold); }

void OfflineRewardManager::GetX3Reward() {
  // The amount is read from rewardGold when the video reports its outcome, not when the button is
  // pressed.
  RequestRewardedVideoFor<OfflineRewardManager>(
      *this, [](OfflineRewardManager& self) { self.Pay(self.rewardGold * 3); },
      [](OfflineRewardManager& self) {
        self.NotifyObserver(GameAction::AdFail);
        self.Pay(self.rewardGold);
      });
}
