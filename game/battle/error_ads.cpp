/*
 * Listens to the video offers while enabled and answers each AdFail with a new notice; without a
 * template or a child 0 it does nothing.
 */
#include "game/battle/error_ads.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void ErrorAds::OnEnable() {
  subscription_.Subscribe(this, {GetCoinButton, Income, Monster, Speed, WinScreen, offline, loseReward, spin});
}

void ErrorAds::OnDisable() { subscription_.Unsubscribe(this); }

void ErrorAds::OnNotify(GameAction action) {
  if (action != GameAction::AdFail || !inform) return;
  engine::GameObject* holder = gameObject().GetChild(0);
  if (!holder) return;
  engine::GameObject& notice = world().Instantiate(inform, *holder);
  // Gives the notice its parent's scale, whatever the template carries.
  notice.transform().SetLocalScale({1, 1, 1});
}
