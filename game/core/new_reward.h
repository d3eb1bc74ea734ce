#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/core/game_values.h"

// The reward display: shows an amount as a floating text, plays the reward sound and
// credits the amount 1.9 seconds later, to gold on the playground or to the pending
// battle reward on a battle screen. The playground display also turns the battle
// winnings pending when it is shown again into gold.
//
// Every amount is credited exactly once: when its delay has passed, or at once when
// the display goes inactive first, or, on the playground, when the application quits.
// A save made inside the delay holds the amount as credited (see AddOwedTo).
//
// Gold on its way to the counter can be seen going there: a display with a `coins`
// template makes it for every amount it will credit to gold (the coins land before the
// credit, which keeps its time).
class NewReward : public engine::Component {
 public:
  // Its quit hook runs before the central record's, so the quit credit is in the quit save.
  static constexpr int kExecutionOrder = GameValues::kExecutionOrder - 1;

  // The display that woke last.
  static inline engine::Ref<NewReward> instance;

  engine::ObjectTemplate floatingText;           // carries a Text label
  engine::ObjectTemplate coins;                  // flies to the gold counter; optional, set in the scene
  bool inBattle = false;                         // set in the scene for the battle screens' displays
  double _reward = 0;                            // the amount shown last
  engine::Ref<engine::GameObject> clone;         // the floating text created last
  engine::Ref<engine::AudioSource> audioSource;  // its clip is the reward sound

  // Shows and credits an amount; 0 shows, plays and credits nothing.
  void AddReward(double reward);
  // Adds the amounts shown but not yet credited to a record about to be saved, where
  // their credit will land: a save inside the delay already holds what is owed.
  void AddOwedTo(SavedValues& record) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationQuit() override;

 private:
  struct PendingCredit {
    std::uint64_t id;
    double amount;
  };

  void PlayRewardSound();
  // A floating text under the display; on the row of the field (y and z 0) if asked.
  void ShowFloatingText(const std::string& text, bool onFieldRow);
  void ShowCoins();
  void CreditLater(double amount);
  engine::Routine CreditAfterDelay(std::uint64_t id);
  void CreditAllPending();
  void Credit(double amount) const;
  void CreditTo(SavedValues& record, double amount) const;

  std::vector<PendingCredit> pending_;
  std::uint64_t nextCreditId_ = 1;
};
