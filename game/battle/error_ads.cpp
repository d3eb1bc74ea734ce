#include "game/battle/error_ads.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void ErrorAds::OnEnable() { Subscribe(true); }

void ErrorAds::OnDisable() { Subscribe(false); }

void ErrorAds::Subscribe(bool on) {
  if (on == subscribed_) return;
  subscribed_ = on;
  for (const engine::Ref<Subject>& subject : {GetCoinButton, Income, Monster, Speed, WinScreen, offline, loseReward, spin}) {
    if (!subject) continue;
    if (on) {
      subject->AddObserver(this);
    } else {
      subject->RemoveObserver(this);
    }
  }
}

void ErrorAds::OnNotify(GameAction action) {
  if (action != GameAction::AdFail || !inform) return;
  engine::GameObject* holder = gameObject().GetChild(0);
  if (!holder) return;
  engine::GameObject& notice = world().Instantiate(inform, *holder);
  notice.transform().SetLocalScale({1, 1, 1});
}
