#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/core/observer.h"

class BattleField;

// The walk-in and the hit moments of one battle model, added to it when a battle is set
// up. From Begin on the model walks toward the other fighter (found by its tag) until
// they stand one unit apart. The fight animations call its operations at their hit
// moments; each one hands the blow to the battle controller.
class FighterMovement : public Subject, public IObserver {
 public:
  engine::Ref<engine::GameObject> target;  // the other fighter, looked up while walking
  float speed = 0.4f;                      // scene units a second
  engine::Ref<Subject> attackButton;       // found on wake by its tag; announces Begin
  engine::Ref<BattleField> battleField;    // found on wake by name

  bool walking() const { return !stop; }

  void OnNotify(GameAction action) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  FighterMovement(const char* targetTag, bool keepOwnHeight);

 private:
  const char* targetTag_;
  bool keepOwnHeight_;  // the ally aims at the opponent's feet level of its own
  bool stop = true;
  Subscription subscription_;
};

// The player's monster: punches ("Attack", "hit"), kicks ("AllyKick") and its finishing
// blow ("FinishHim").
class AllyMovement : public FighterMovement {
 public:
  AllyMovement();
};

// The opponent: punches ("Attack", "hit") and its finishing blow ("FinishHim").
class EnemyMovement : public FighterMovement {
 public:
  EnemyMovement();
};
