#pragma once
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "game/core/observer.h"

// The notice that a rewarded video could not be shown: every AdFail of the game's video
// offers creates one more instance of `inform` under child 0.
class ErrorAds : public engine::Component, public IObserver {
 public:
  engine::ObjectTemplate inform;
  // The video offers; any may be empty.
  engine::Ref<Subject> GetCoinButton;  // level reward
  engine::Ref<Subject> Income;
  engine::Ref<Subject> Monster;
  engine::Ref<Subject> Speed;
  engine::Ref<Subject> WinScreen;
  engine::Ref<Subject> offline;
  engine::Ref<Subject> loseReward;
  engine::Ref<Subject> spin;

  void OnNotify(GameAction action) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Subscription subscription_;
};
