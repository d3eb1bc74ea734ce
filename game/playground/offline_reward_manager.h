#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/core/observer.h"
#include "game/playground/offline_earnings.h"

// The offer of what the field earned while the game was closed: 1% of the catalogue
// income of every monster on the saved field for each second since the last save, at
// most 12 hours' worth. The popup collects the amount, or three times it for a rewarded
// video; a video that cannot be shown pays the plain amount (and raises AdFail), one
// closed early pays nothing and leaves the popup open.
class OfflineRewardManager : public Subject, public OfflineEarnings {
 public:
  static constexpr double kLongestAbsenceSeconds = 43200;
  static constexpr double kShareOfIncome = 0.01;

  static inline engine::Ref<OfflineRewardManager> instance;

  engine::Ref<engine::Text> reward;
  engine::Ref<engine::Text> rewardX3;
  engine::Ref<engine::Text> awayTime;  // how long the player was away, uncapped
  double rewardGold = 0;
  engine::Ref<engine::GameObject> canvas;  // the popup
  double minTime = 0;                      // shortest absence that earns an offer; set in the scene

  // The device's local clock; tests move it.
  std::function<engine::DateTime()> localClock = &engine::DateTime::Now;

  void ShowOfflineEarning(const std::string& last, const std::vector<int>& list) override;
  void GetReward();
  void GetX3Reward();

  void Awake() override { instance = this; }

  // "Away 3 h 12 min", "Away 45 min": whole minutes, rounded down.
  static std::string AwayText(double seconds);

 private:
  // Uncapped: the offer caps it, the away text does not.
  double AbsenceSeconds(const std::string& last) const;
  double IncomeSum(const std::vector<int>& list) const;
  void Pay(double amount);
};
