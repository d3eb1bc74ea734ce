#pragma once
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"
#include "game/core/observer.h"

class NewReward;

// The win screen: 1.5 s after WinBattle its panel (child 0) shows the prize. Collecting
// it, plainly or three times over by a rewarded video, credits the prize, moves on to
// the next opponent and announces Battle, which sets that opponent up on the same
// screen. A failed video pays the plain prize and announces AdFail (the notice).
class WinScreen : public Subject, public IObserver {
 public:
  engine::Ref<Subject> battlefield;  // WinBattle
  engine::Ref<engine::Text> coinText;
  engine::Ref<NewReward> newReward;  // the battle screen's reward display

  void GetCoin();
  void GetX3Coin();
  void OnNotify(GameAction action) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DelayReward(bool succes);
  engine::Routine EndBattle();
  Subscription subscription_;
};

// The prize of the current opponent.
float CurrentPrize();
