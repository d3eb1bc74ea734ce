/*
 * Runs four ad units over the SDK. Start initialises the SDK, whose callback sends the first
 * requests; each full-screen unit then goes through load, RegisterCallbacks, show and reload, and
 * errors go to HandleFailedRequest. What differs between those units sits in the FullScreenUnit
 * constants, so LoadResult and RegisterCallbacks serve all three. They share _isShowingAd, which
 * keeps an app-open ad from appearing over another ad or right after it.
 */
#include "game/ads/zq_admob_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/ads/zq_ad_bridge.h"
#include "game/ads/zq_global_ref.h"
#include "game/core/plain_number.h"
#include "platform/ads/mobile_ads.h"

namespace QUORIN::ZQ {

namespace {

constexpr const char* kPrefix = "[ADMOB]: ";

// Passes the current id as the fallback, so a key without a stored value leaves the built-in id in
// place.
void ReadUnitId(const engine::Settings& settings, const char* key, std::string& id) {
  id = settings.GetString(key, id);
}

}  // namespace

// The wrapped lambdas capture a raw this, so the Ref is tested on each call before they run. The
// generic argument list lets one wrapper fit SDK callbacks with no, one or two arguments.
template <class F>
auto ZQAdmobManager::WhileAlive(F callback) {
  return [self = engine::Ref<ZQAdmobManager>(this), callback](auto&&... args) {
    if (self) callback(std::forward<decltype(args)>(args)...);
  };
}

// Interstitial and rewarded videos tell the facade when they open and close (the game
// clock stops under them); a rewarded video that cannot be shown also tells it, so that
// the caller's fail action runs. App-open ads tell nobody.
const ZQAdmobManager::FullScreenUnit ZQAdmobManager::kInterstitialUnit{
    "Interstitial", true, false, &ZQAdmobManager::RequestAndLoadInterstitialAd,
    &ZQAdmobManager::HandleFailedInterstitialRequest};
const ZQAdmobManager::FullScreenUnit ZQAdmobManager::kRewardedUnit{
    "Rewarded", true, true, &ZQAdmobManager::RequestAndLoadRewardedAd, &ZQAdmobManager::HandleFailedRewardedRequest};
const ZQAdmobManager::FullScreenUnit ZQAdmobManager::kAppOpenUnit{
    "AppOpen", false, false, &ZQAdmobManager::RequestAndLoadAppOpenAd, &ZQAdmobManager::HandleFailedSwitchRequest};

// Builds the load callback for a unit: an error goes to the unit's retry handler, an ad to its
// loaded method. The unit is captured by reference and read when the load ends, so it must outlive
// the request, as the static constants do.
template <class Ad>
adsdk::LoadCallback<Ad> ZQAdmobManager::LoadResult(const FullScreenUnit& unit,
                                                   void (ZQAdmobManager::*loaded)(std::shared_ptr<Ad>)) {
  return WhileAlive([this, &unit, loaded](std::shared_ptr<Ad> ad, std::optional<adsdk::AdError> error) {
    const std::string kind = unit.kind;
    if (error) {
      Log(kind + " ad failed to load with error: " + error->GetMessage());
      (this->*unit.handleFailure)();
    } else if (!ad) {
      Log(kind + " ad failed to load.");
    } else {
      (this->*loaded)(std::move(ad));
    }
  });
}

// The callbacks belong to one ad object, so each newly loaded ad has to pass through here before
// it is shown.
void ZQAdmobManager::RegisterCallbacks(adsdk::FullScreenAd& ad, const FullScreenUnit& unit) {
  const std::string kind = unit.kind;
  ad.OnAdFullScreenContentOpened = WhileAlive([this, kind, &unit] {
    _isShowingAd = true;
    Log(kind + " ad opening.");
    if (unit.tellsTheFacade) OnAdOpeningEvent.Raise();
  });
  ad.OnAdFullScreenContentClosed = WhileAlive([this, kind, &unit] {
    // Lets go with a delay, because leaving a full-screen ad can also resume the app, and
    // OnApplicationPause would open an app-open ad if the flag dropped at once.
    SetBlockAppOpenAd(false);
    Log(kind + " ad closed.");
    if (unit.tellsTheFacade) OnAdClosedEvent.Raise();
    (this->*unit.reload)();
  });
  ad.OnAdImpressionRecorded = WhileAlive([this, kind] { Log(kind + " ad recorded an impression."); });
  ad.OnAdClicked = WhileAlive([this, kind] { Log(kind + " ad recorded a click."); });
  // A failed show adds to the same tally as a failed load, so three failed loads and two failed
  // shows together bring on the retry pause.
  ad.OnAdFullScreenContentFailed = WhileAlive([this, kind, &unit](const adsdk::AdError& error) {
    SetBlockAppOpenAd(false);
    Log(kind + " ad failed to show with error: " + error.GetMessage());
    if (unit.showFailureTellsTheFacade) OnAdFailedToLoadEvent.Raise();
    (this->*unit.handleFailure)();
  });
  ad.OnAdPaid =
      WhileAlive([this, kind](const adsdk::AdValue& value) { LogPaid(kind + " ad received a paid event.", value); });
}

adsdk::MobileAds& ZQAdmobManager::sdk() const { return world().Service<adsdk::MobileAds>(); }

void ZQAdmobManager::Log(const std::string& text) const { world().log().Write(kPrefix + text); }

void ZQAdmobManager::LogPaid(const std::string& what, const adsdk::AdValue& value) const {
  // The line has no closing parenthesis, as the ad team's dashboards expect it.
  Log(what + " (currency: " + value.CurrencyCode + ", value: " + std::to_string(value.Value));
}

void ZQAdmobManager::SetBlockAppOpenAd(bool block) {
  if (block) {
    _isShowingAd = true;
  } else {
    Invoke("ResetAdFlag", kShowingFlagResetSeconds);
  }
}

void ZQAdmobManager::Awake() {
  const engine::Settings& settings = world().settings();
  ReadUnitId(settings, "ID_BannerAd", ID_BannerAd);
  ReadUnitId(settings, "ID_InterstitialAd", ID_InterstitialAd);
  ReadUnitId(settings, "ID_RewardedAd", ID_RewardedAd);
  ReadUnitId(settings, "ID_AppOpenAd", ID_AppOpenAd);

  // Invoke and CallOperation find these by name. The strings must match those used in
  // SetBlockAppOpenAd, RequestBannerAd and the HandleFailed methods, and the compiler does not
  // check that.
  DefineOperation("ResetAdFlag", [this] { ResetAdFlag(); });
  DefineOperation("RequestBannerAd", [this] { RequestBannerAd(); });
  DefineOperation("RequestAndLoadInterstitialAd", [this] { RequestAndLoadInterstitialAd(); });
  DefineOperation("RequestAndLoadRewardedAd", [this] { RequestAndLoadRewardedAd(); });
  DefineOperation("RequestAndLoadAppOpenAd", [this] { RequestAndLoadAppOpenAd(); });
  DefineOperation("ResetInterstitialRequestFlag", [this] { pendingInterstitialRequest = false; });
  DefineOperation("ResetRewardedRequestFlag", [this] { pendingRewardedRequest = false; });
  DefineOperation("ResetSwitchRequestFlag", [this] { pendingSwitchRequest = false; });
}

void ZQAdmobManager::Start() {
  adsdk::MobileAds& ads = sdk();
  ads.SetiOSAppPauseOnBackground(true);
  // Set before Initialize so that SDK events arrive on the game thread; the callbacks change
  // members and raise game events without locking.
  ads.SetRaiseAdEventsOnGameThread(true);
  ads.Initialize(WhileAlive([this] {
    Log("admob initialized");
    RequestBannerAd();
    StartCoroutine(AllowSwitchAd());
    RequestAndLoadInterstitialAd();
    RequestAndLoadRewardedAd();
    RequestAndLoadAppOpenAd();
  }));
}

engine::Routine ZQAdmobManager::AllowSwitchAd() {
  // The member already starts as true, so app-open ads are held back before the SDK is ready as
  // well as for the 5 seconds after it.
  initialRemoveSwitchAd = true;
  co_await engine::WaitForSeconds{kAppOpenGraceSeconds};
  initialRemoveSwitchAd = false;
}

// --- banner ---

void ZQAdmobManager::CheckRequestBanner() {
  if (startedBannerView) return;
  startedBannerView = true;
  RequestBannerAd();
}

// Builds a new view on each call, sized to the current screen width. Both a loaded and a failed
// banner schedule the next call, so the refresh keeps itself going after the first request.
void ZQAdmobManager::RequestBannerAd() {
  Log("Requesting Banner ad.");
  if (bannerView) bannerView->Destroy();
  bannerAdPosition = adsdk::AdPosition::Bottom;
  const adsdk::AdSize size =
      adsdk::AdSize::AnchoredAdaptive(adsdk::ScreenOrientation::Portrait, world().screen().width);
  bannerView = adsdk::BannerView::Create(sdk(), ID_BannerAd, size, bannerAdPosition);
  bannerView->OnBannerAdLoaded = WhileAlive([this] {
    Log("Banner ad loaded.");
    Invoke("RequestBannerAd", kBannerRefreshSeconds);
  });
  bannerView->OnBannerAdLoadFailed = WhileAlive([this](const adsdk::AdError& error) {
    Log("Banner ad failed to load with error: " + error.GetMessage());
    Invoke("RequestBannerAd", kBannerRefreshSeconds);
  });
  bannerView->OnAdImpressionRecorded = WhileAlive([this] { Log("Banner ad recorded an impression."); });
  bannerView->OnAdClicked = WhileAlive([this] { Log("Banner ad recorded a click."); });
  bannerView->OnAdFullScreenContentOpened = WhileAlive([this] { Log("Banner ad opening."); });
  bannerView->OnAdFullScreenContentClosed = WhileAlive([this] {
    Log("Banner ad closed.");
    Invoke("RequestBannerAd", kBannerRefreshSeconds);
  });
  bannerView->OnAdPaid =
      WhileAlive([this](const adsdk::AdValue& value) { LogPaid("Banner ad received a paid event.", value); });
  bannerView->LoadAd(CreateAdRequest());
}

void ZQAdmobManager::DestroyBannerAd() {
  if (bannerView) bannerView->Destroy();
}

// --- interstitial ---

void ZQAdmobManager::RequestAndLoadInterstitialAd() {
  Log("Requesting Interstitial ad.");
  if (interstitialAd) interstitialAd->Destroy();
  adsdk::InterstitialAd::Load(sdk(), ID_InterstitialAd, CreateAdRequest(),
                              LoadResult(kInterstitialUnit, &ZQAdmobManager::OnInterstitialLoaded));
}

void ZQAdmobManager::OnInterstitialLoaded(std::shared_ptr<adsdk::InterstitialAd> ad) {
  Log("Interstitial ad loaded.");
  interstitialAd = std::move(ad);
  // The parameter has been moved from by now, so the callbacks must go onto the member.
  RegisterCallbacks(*interstitialAd, kInterstitialUnit);
}

void ZQAdmobManager::ShowInterstitialAd() {
  if (!CanShowInterstitialAd()) {
    Log("Interstitial ad is not ready yet.");
    return;
  }
  // Raised before Show instead of waiting for the opened callback, so that a resume in between
  // cannot start an app-open ad.
  _isShowingAd = true;
  interstitialAd->Show();
}

bool ZQAdmobManager::CanShowInterstitialAd() const { return interstitialAd && interstitialAd->CanShowAd(); }

void ZQAdmobManager::DestroyInterstitialAd() {
  if (interstitialAd) interstitialAd->Destroy();
}

// --- rewarded ---

void ZQAdmobManager::RequestAndLoadRewardedAd() {
  Log("Requesting Rewarded ad.");
  adsdk::RewardedAd::Load(sdk(), ID_RewardedAd, CreateAdRequest(),
                          LoadResult(kRewardedUnit, &ZQAdmobManager::OnRewardedLoaded));
}

void ZQAdmobManager::OnRewardedLoaded(std::shared_ptr<adsdk::RewardedAd> ad) {
  Log("Rewarded ad loaded.");
  rewardedAd = std::move(ad);
  RegisterCallbacks(*rewardedAd, kRewardedUnit);
}

bool ZQAdmobManager::ShowRewardedAd() {
  // Cleared before the readiness check, so that a reward from an earlier video cannot count for
  // this request.
  ZQ_GlobalRef::ADMOB_REWARDED = false;
  if (!CanShowRewardedAd()) {
    Log("Rewarded ad is not ready yet.");
    OnAdFailedToLoadEvent.Raise();
    return false;
  }
  _isShowingAd = true;
  // Only records the reward. The caller's action waits for the video to close, when the bridge
  // reads the flag.
  rewardedAd->Show(WhileAlive([this](const adsdk::Reward& reward) {
    ZQ_GlobalRef::ADMOB_REWARDED = true;
    Log("Rewarded ad granted a reward: " + PlainNumber(reward.Amount));
  }));
  return true;
}

bool ZQAdmobManager::CanShowRewardedAd() const { return rewardedAd && rewardedAd->CanShowAd(); }

void ZQAdmobManager::RewardPlayer() {
  if (ZQAdBridge* bridge = ZQAdBridge::instance.get()) bridge->RewardPlayer();
}

// --- app-open ---

bool ZQAdmobManager::IsAppOpenAdAvailable() {
  if (!appOpenAd) return false;
  // An ad that is merely blocked by another one on screen returns here, before the expiry check,
  // and so is not counted as a failure.
  if (!appOpenAd->CanShowAd() || _isShowingAd) return false;
  if (appOpenExpireTime && localClock() < *appOpenExpireTime) return true;
  HandleFailedSwitchRequest();
  return false;
}

void ZQAdmobManager::RequestAndLoadAppOpenAd() {
  Log("Requesting AppOpen ad.");
  // Also clears the pointer, so until the new ad arrives IsAppOpenAdAvailable answers no at its
  // first check and counts no further failure.
  DestroyAppOpenAd();
  adsdk::AppOpenAd::Load(sdk(), ID_AppOpenAd, adsdk::ScreenOrientation::Portrait, CreateAdRequest(),
                         LoadResult(kAppOpenUnit, &ZQAdmobManager::OnAppOpenLoaded));
}

void ZQAdmobManager::OnAppOpenLoaded(std::shared_ptr<adsdk::AppOpenAd> ad) {
  Log("AppOpen ad loaded. Please background the app and return.");
  appOpenAd = std::move(ad);
  // Four hours become 14400 seconds. An ad loaded at 10:00:00 expires at 14:00:00, and the strict
  // comparison in IsAppOpenAdAvailable makes it stale from that very second.
  const auto timeout = std::chrono::duration_cast<std::chrono::seconds>(APPOPEN_TIMEOUT).count();
  appOpenExpireTime = engine::DateTime::FromEpochSeconds(localClock().ToEpochSeconds() + timeout);
  RegisterCallbacks(*appOpenAd, kAppOpenUnit);
}

void ZQAdmobManager::ShowAppOpenAd() {
  world().log().Write("checking if can show app open ad");
  if (!IsAppOpenAdAvailable()) {
    Log("appopen ad is not ready yet.");
    return;
  }
  world().log().Write("showing app open ad");
  _isShowingAd = true;
  appOpenAd->Show();
}

void ZQAdmobManager::DestroyAppOpenAd() {
  if (appOpenAd) appOpenAd->Destroy();
  appOpenAd.reset();
}

void ZQAdmobManager::OnApplicationPause(bool paused) {
  if (!paused && !_isShowingAd && !initialRemoveSwitchAd) ShowAppOpenAd();
}

// --- failure policy ---

void ZQAdmobManager::HandleFailedRequest(RetryState state) {
  // During the pause a reload is already scheduled, so further failures are neither counted nor
  // retried. The state holds references, so the changes below reach the unit's own members.
  if (state.pendingRequest) return;
  ++state.failedAttempts;
  // Failures 1 to 4 reload at once; the fifth sets the count back to 0 and waits 20 seconds. A
  // successful load does not clear the count, so the five need not follow one another directly.
  if (state.failedAttempts < kFailuresBeforePause) {
    CallOperation(state.reload);
    return;
  }
  state.failedAttempts = 0;
  state.pendingRequest = true;
  Invoke(state.reload, kRetryPauseSeconds);
  Invoke(state.resetFlag, kRetryPauseSeconds);
}

void ZQAdmobManager::HandleFailedInterstitialRequest() {
  HandleFailedRequest({failedInterstitialRequestAttempts, pendingInterstitialRequest, "RequestAndLoadInterstitialAd",
                       "ResetInterstitialRequestFlag"});
}

void ZQAdmobManager::HandleFailedRewardedRequest() {
  HandleFailedRequest(
      {failedRewardedRequestAttempts, pendingRewardedRequest, "RequestAndLoadRewardedAd", "ResetRewardedRequestFlag"});
}

// Reached by failed loads and shows of the app-open unit, and also by an ad found stale.
void ZQAdmobManager::HandleFailedSwitchRequest() {
  HandleFailedRequest(
      {failedSwitchRequestAttempts, pendingSwitchRequest, "RequestAndLoadAppOpenAd", "ResetSwitchRequestFlag"});
}

}  // namespace QUORIN::ZQ
