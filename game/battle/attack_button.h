#pragma once
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/observer.h"

// The attack button: its press closes the way out of the battle, runs the 3-2-1
// countdown with the emptying ring, announces Begin at "Fight!" and then keeps the fight
// rhythm, one Attack every half second, until the fight is won, lost or cancelled.
// Tagged "AttackBtn"; its caption is the text of child 0.
class AttackButton : public Subject, public IObserver {
 public:
  engine::Ref<Subject> battlefield;   // WinBattle, LoseBattle
  engine::Ref<Subject> cancelButton;  // BattleCancel; its control is disabled by the press
  engine::Ref<Subject> winScreen;     // Battle (next opponent)
  engine::Ref<engine::GameObject> TapTapButton;
  engine::Ref<engine::Text> countdownText;
  engine::Ref<engine::Image> Circle;  // the ring that empties during the countdown

  void OnClick();
  void OnNotify(GameAction action) override;
  bool fightRhythmRunning() const { return rhythmRunning_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowReady();
  engine::Routine FightCor();
  engine::Routine Begin();
  engine::Routine Attack();

  engine::Ref<engine::Text> text;
  bool battleWin = false;
  bool cancel = false;
  bool battleLose = false;
  engine::Ref<engine::AudioSource> audioSource;
  Subscription subscription_;
  bool rhythmRunning_ = false;
};
