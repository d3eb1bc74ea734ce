#pragma once
#include "engine/core/ref.h"
#include "game/core/observer.h"

// The cancel control at a corner of the battle screen: the way out before the attack
// press. A press after more than 30 s of the control being shown asks for an
// interstitial (paced as every other); it then announces BattleCancel, which takes the
// lose screen straight back to the playground. The image, press button and child 0
// (its face) show and hide together.
class CancelButton : public Subject, public IObserver {
 public:
  engine::Ref<Subject> bf;       // WinBattle, LoseBattle
  engine::Ref<Subject> bf_btn;   // Battle
  engine::Ref<Subject> btn_atk;  // Begin
  // Battle of the next opponent, so the way out shows again after every collected win.
  engine::Ref<Subject> winScreen;

  void OnClick();
  void OnNotify(GameAction action) override;
  bool shown() const;
  float activeSeconds() const { return timer; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Show(bool shown);
  float timer = 0;
  Subscription subscription_;
};
