#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/core/observer.h"

// The lose screen, the only way from the battle back to the playground: 1.5 s after
// LoseBattle its panel (child 0) shows; leaving hides the battle screen and announces
// EndBattle. A cancel leaves at once.
class LoseScreen : public Subject, public IObserver {
 public:
  engine::Ref<Subject> battlefield;              // LoseBattle; its BattleField gives the win streak
  engine::Ref<Subject> cancelButton;             // BattleCancel
  engine::Ref<engine::GameObject> canvasParent;  // the battle screen

  // Leaves, with an interstitial after two or more wins in a row.
  void GetCoin();
  // Leaves without one.
  void GetX3Coin();
  void OnNotify(GameAction action) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Leave();
  engine::Routine EndBattle(bool lose);
  Subscription subscription_;
};
