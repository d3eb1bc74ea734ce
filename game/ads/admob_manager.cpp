/*
 * Keeps a single manager across scenes and wraps the caller's actions, so that whichever outcome
 * runs also sets the time scale to 1 and marks app-open ads as available again. The unit
 * components decide when those wrapped actions run.
 */
#include "game/ads/admob_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/game_values.h"

void AdmobManager::Start() {
  if (instance && instance != this) {
    // A second manager, such as one from a reloaded scene, destroys its whole object and leaves
    // the first in place.
    world().Destroy(gameObject());
    return;
  }
  instance = this;
  world().DontDestroyOnLoad(gameObject());
}

void AdmobManager::LoadAd() {
  if (instance == this && banner) banner->LoadAd();
}

void AdmobManager::ShowInter(const std::string& /*placement*/, std::function<void()> action) {
  openAvailable = false;
  auto onClose = [this, action = std::move(action)] {
    if (action) action();
    world().clock().SetTimeScale(1);
    openAvailable = true;
  };
  // Without its unit there is no ad: the close comes at once, as for an ad not ready.
  if (inter) {
    inter->ShowAd("", std::move(onClose));
  } else {
    onClose();
  }
}

void AdmobManager::ShowReward(std::function<void()> complete, std::function<void()> fail,
                              const std::string& /*placement*/) {
  if (GameValues* values = GameValues::values.get()) values->inactiveTimer = 0;
  openAvailable = false;
  // Both outcomes get the same wrapper. With no video ready, the unit calls the failure one at
  // once, so the flag is already true again when this method returns.
  auto thenResume = [this](std::function<void()> action) {
    return [this, action = std::move(action)] {
      if (action) action();
      openAvailable = true;
      world().clock().SetTimeScale(1);
    };
  };
  auto onFail = thenResume(std::move(fail));
  if (reward) {
    reward->ShowRewardedAd(thenResume(std::move(complete)), std::move(onFail), "");
  } else {
    onFail();
  }
}
