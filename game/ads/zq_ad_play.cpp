/*
 * Links game code to the ad units. LoadAdmobManager adds the manager to this object and relays its
 * instance events into the static ones, whose handlers here keep isAdPlaying current. Awake has to
 * claim the instance before OnEnable subscribes. The show calls do nothing, and the availability
 * checks answer no, until the manager exists.
 */
#include "game/ads/zq_ad_play.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace QUORIN::ZQ {

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void ZQ_AdPlay::Awake() {
  if (!world().KeepFirstInstance(*this)) return;
  instance = this;
  world().log().Write("zq_adplay in " + gameObject().name());
}

void ZQ_AdPlay::OnEnable() {
  // A copy that lost in Awake must not subscribe, or the static events would run its handlers too.
  if (instance != this) return;
  OnAdStart.Add(*this, [this] { isAdPlaying = true; });
  OnAdFailedToLoad.Add(*this, [this] { isAdPlaying = false; });
  OnAdComplete.Add(*this, [this] { isAdPlaying = false; });
}

void ZQ_AdPlay::LoadAdmobManager() {
  if (AdmobManager) return;
  world().log().Write("mapping admob event triggers to ima event triggers");
  ZQAdmobManager& manager = gameObject().AddComponent<ZQAdmobManager>();
  AdmobManager = &manager;
  manager.OnAdOpeningEvent.Add(*this, [] { OnAdStart.Raise(); });
  manager.OnAdFailedToLoadEvent.Add(*this, [] { OnAdFailedToLoad.Raise(); });
  // Closing counts as complete whether or not a reward was granted; that answer is in
  // ZQ_GlobalRef::ADMOB_REWARDED.
  manager.OnAdClosedEvent.Add(*this, [] { OnAdComplete.Raise(); });
}

void ZQ_AdPlay::CheckLoadBanner() {
  // The flag lives on the manager and is shared with its CheckRequestBanner, so whichever is
  // called first makes the request.
  if (!AdmobManager || AdmobManager->startedBannerView) return;
  AdmobManager->startedBannerView = true;
  AdmobManager->RequestBannerAd();
}

void ZQ_AdPlay::LoadAdmobInterstitial() {
  if (AdmobManager) AdmobManager->ShowInterstitialAd();
}

void ZQ_AdPlay::LoadAdmobRewarded() {
  if (AdmobManager) AdmobManager->ShowRewardedAd();
}

void ZQ_AdPlay::LoadAdmobAppOpen() {
  if (AdmobManager) AdmobManager->ShowAppOpenAd();
}

bool ZQ_AdPlay::CanShowAdmobInterstitial() const { return AdmobManager && AdmobManager->CanShowInterstitialAd(); }

bool ZQ_AdPlay::CanShowAdmobRewarded() const {
  world().log().Write(std::string("is admob manager null: ") + TrueFalse(!AdmobManager));
  const bool canShow = AdmobManager && AdmobManager->CanShowRewardedAd();
  world().log().Write(std::string("can show rewarded ads from admob: ") + TrueFalse(canShow));
  return canShow;
}

}  // namespace QUORIN::ZQ
