#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/observer.h"

class BattleField;

// The two hit-point bars with their names and numbers. After each hit a bar sinks toward
// the fighter's share of hit points left, a little every frame; a new opponent or a
// cancel fills both at once.
//
// Child 0 is the player's bar group, child 1 the opponent's; in each group child 0 is
// the bar, child 1 the name and child 2 the hit-point text.
class HP : public engine::Component, public IObserver {
 public:
  engine::Ref<Subject> winScreen;
  engine::Ref<Subject> cancelButton;
  engine::Ref<Subject> attackButton;
  engine::Ref<BattleField> bf;
  float dropSpeed = 0.05f;  // fill lost per frame

  void OnNotify(GameAction action) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Fill();

  engine::Ref<engine::Image> enemyHp;
  engine::Ref<engine::Image> allyHp;
  float newAllyFillAmount = 1;
  float newEnemyFillAmount = 1;
  engine::Ref<engine::Text> allyHpText;
  engine::Ref<engine::Text> allyName;
  engine::Ref<engine::Text> enemyName;
  engine::Ref<engine::Text> enemyHpText;
  Subscription subscription_;
};

// "12/180", "10.1M/10.1M": the hit points left (never below 0) over the maximum, both
// as amounts.
std::string HitPointText(float hp, float maxHp);
