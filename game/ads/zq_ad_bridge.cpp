#include "game/ads/zq_ad_bridge.h"

#include <utility>

#include "engine/core/world.h"
#include "game/ads/zq_ad_play.h"
#include "game/ads/zq_admob_manager.h"
#include "game/ads/zq_global_ref.h"

namespace QUORIN::ZQ {

namespace {

// Runs at the end of the scope, also when an action throws: a request always settles
// and the clock always runs again.
template <class F>
struct Finally {
  F run;
  ~Finally() { run(); }
};
template <class F>
Finally(F) -> Finally<F>;

}  // namespace

ZQAdmobManager* ZQAdBridge::Manager() {
  ZQ_AdPlay* facade = ZQ_AdPlay::instance.get();
  return facade ? facade->AdmobManager.get() : nullptr;
}

void ZQAdBridge::Awake() {
  DefineOperation("LoadAdNormalDelayed", [this] { LoadAdNormalDelayed(); });
  if (!world().KeepFirstInstance(*this)) return;
  instance = this;
}

void ZQAdBridge::OnEnable() {
  if (instance != this || subscribed_) return;
  subscribed_ = true;
  onFailed_ = ZQ_AdPlay::OnAdFailedToLoad.Add(*this, [this] { OnAdFailed(); });
  onStart_ = ZQ_AdPlay::OnAdStart.Add(*this, [this] { OnAdStarted(); });
  onComplete_ = ZQ_AdPlay::OnAdComplete.Add(*this, [this] { OnAdCompleted(); });
}

void ZQAdBridge::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  ZQ_AdPlay::OnAdFailedToLoad.Remove(onFailed_);
  ZQ_AdPlay::OnAdStart.Remove(onStart_);
  ZQ_AdPlay::OnAdComplete.Remove(onComplete_);
}

void ZQAdBridge::LoadAdRewarded(std::function<void()> completeAction, std::function<void()> failAction) {
  if (loadingrewardad) return;
  loadingrewardad = true;
  rewardCompleteAction = std::move(completeAction);
  rewardFailAction = std::move(failAction);
  if (ZQAdmobManager* manager = Manager()) {
    manager->ShowRewardedAd();
    return;
  }
  world().log().Write("The ad system has not started: no rewarded video.");
  OnAdFailed();
}

void ZQAdBridge::LoadAdNormal(float delay) {
  if (delay > 0) {
    Invoke("LoadAdNormalDelayed", delay);
  } else {
    LoadAdNormalDelayed();
  }
}

void ZQAdBridge::LoadAdNormalDelayed() {
  if (ZQAdmobManager* manager = Manager()) {
    manager->ShowInterstitialAd();
  } else {
    world().log().Write("The ad system has not started: no interstitial.");
  }
}

void ZQAdBridge::RewardPlayer() {
  loadingrewardad = false;
  world().log().Write(std::string("admob ad rewarded: ") + (ZQ_GlobalRef::ADMOB_REWARDED ? "True" : "False"));
  // Taken out first: a complete action that asks for another video stores that request's
  // own actions, which must not be cleared behind it.
  std::function<void()> complete = std::exchange(rewardCompleteAction, nullptr);
  rewardFailAction = nullptr;
  if (ZQ_GlobalRef::ADMOB_REWARDED && complete) complete();
}

void ZQAdBridge::OnAdStarted() { world().clock().SetTimeScale(0); }

void ZQAdBridge::OnAdFailed() {
  world().clock().SetTimeScale(1);
  if (!loadingrewardad) return;
  std::function<void()> fail = std::exchange(rewardFailAction, nullptr);
  rewardCompleteAction = nullptr;
  // The flag stays set while the fail action runs, so a request it makes is ignored.
  Finally settle{[this] { loadingrewardad = false; }};
  if (fail) {
    fail();
  } else if (displaymessage) {
    displaymessage->SetActive(true);
  }
}

void ZQAdBridge::OnAdCompleted() {
  Finally resume{[this] { world().clock().SetTimeScale(1); }};
  if (loadingrewardad) RewardPlayer();
}

}  // namespace QUORIN::ZQ
