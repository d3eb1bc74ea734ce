#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/ads/ad_event.h"
#include "platform/ads/ad_types.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/full_screen_ad.h"

namespace adsdk {
class MobileAds;
}

namespace QUORIN::ZQ {

// The ad unit manager: owns the game's four ad units (banner, interstitial, rewarded
// video, app-open) on the ads SDK. It starts the SDK, loads every unit, reloads after
// each show, retries failed loads (at once, but every fifth failure after a 20-second
// pause), lets a loaded app-open ad go stale after 4 hours, shows an app-open ad when the
// player returns to the app, and keeps a fresh banner by re-requesting it every 20
// seconds. It knows nothing of the game: opening, closing and a rewarded video that
// cannot be shown are raised as events, which the ad facade passes on.
//
// Created at run time by the ad facade once the configuration has arrived; every later
// call it schedules is a named delayed call on the game clock.
class ZQAdmobManager : public engine::Component {
 public:
  static constexpr int kFailuresBeforePause = 5;
  static constexpr float kRetryPauseSeconds = 20;
  static constexpr float kBannerRefreshSeconds = 20;
  static constexpr float kShowingFlagResetSeconds = 2;
  static constexpr float kAppOpenGraceSeconds = 5;

  adsdk::AdPosition bannerAdPosition = adsdk::AdPosition::Top;
  // Unit ids: stored settings of the same names override these.
  std::string ID_BannerAd = "/0000000,0000000000/murkle_arena_banner";
  std::string ID_InterstitialAd = "/0000000,0000000000/murkle_arena_interstitial";
  std::string ID_RewardedAd = "/0000000,0000000000/murkle_arena_rewarded";
  std::string ID_AppOpenAd = "/0000000,0000000000/murkle_arena_switch";
  AdEvent OnAdFailedToLoadEvent;
  AdEvent OnAdOpeningEvent;
  AdEvent OnAdClosedEvent;
  const std::chrono::seconds APPOPEN_TIMEOUT = std::chrono::hours(4);
  std::optional<engine::DateTime> appOpenExpireTime;
  std::shared_ptr<adsdk::BannerView> bannerView;
  std::shared_ptr<adsdk::InterstitialAd> interstitialAd;
  std::shared_ptr<adsdk::RewardedAd> rewardedAd;
  std::shared_ptr<adsdk::AppOpenAd> appOpenAd;
  bool rewarded = false;
  bool _isShowingAd = false;
  bool initialRemoveSwitchAd = true;
  bool startedBannerView = false;
  int failedInterstitialRequestAttempts = 0;
  bool pendingInterstitialRequest = false;
  int failedRewardedRequestAttempts = 0;
  bool pendingRewardedRequest = false;
  int failedSwitchRequestAttempts = 0;
  bool pendingSwitchRequest = false;

  // The device's local clock, which app-open expiry reads; tests move it.
  std::function<engine::DateTime()> localClock = &engine::DateTime::Now;

  bool blockAppOpenAd() const { return _isShowingAd; }
  // True holds at once; false lets go 2 seconds later (game clock).
  void SetBlockAppOpenAd(bool block);

  void CheckRequestBanner();
  void RequestBannerAd();
  void DestroyBannerAd();

  void RequestAndLoadInterstitialAd();
  void ShowInterstitialAd();
  bool CanShowInterstitialAd() const;
  void DestroyInterstitialAd();

  void RequestAndLoadRewardedAd();
  // True when a video was started; false (after raising OnAdFailedToLoadEvent) when none
  // could be.
  bool ShowRewardedAd();
  bool CanShowRewardedAd() const;
  void RewardPlayer();

  // Reading it may count a stale ad as a failure and request a new one.
  bool IsAppOpenAdAvailable();
  void RequestAndLoadAppOpenAd();
  void ShowAppOpenAd();
  bool CanShowAppOpenAd() { return IsAppOpenAdAvailable(); }
  void DestroyAppOpenAd();

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct RetryState {
    int& failedAttempts;
    bool& pendingRequest;
    const char* reload;
    const char* resetFlag;
  };

  // What sets the three full-screen units apart; the rest of their handling is shared.
  struct FullScreenUnit {
    const char* kind;                // the subject of the unit's log lines
    bool tellsTheFacade;             // opening and closed raise the opening and closed events
    bool showFailureTellsTheFacade;  // a failed show raises the failure event
    void (ZQAdmobManager::*reload)();
    void (ZQAdmobManager::*handleFailure)();
  };
  static const FullScreenUnit kInterstitialUnit;
  static const FullScreenUnit kRewardedUnit;
  static const FullScreenUnit kAppOpenUnit;

  adsdk::MobileAds& sdk() const;
  void Log(const std::string& text) const;
  void LogPaid(const std::string& what, const adsdk::AdValue& value) const;
  // A load error is retried by the unit's policy; neither ad nor error is only logged.
  template <class Ad>
  adsdk::LoadCallback<Ad> LoadResult(const FullScreenUnit& unit, void (ZQAdmobManager::*loaded)(std::shared_ptr<Ad>));
  void RegisterCallbacks(adsdk::FullScreenAd& ad, const FullScreenUnit& unit);
  // Wraps a callback so that it does nothing once this component is gone.
  template <class F>
  auto WhileAlive(F callback);

  void ResetAdFlag() { _isShowingAd = false; }
  engine::Routine AllowSwitchAd();
  adsdk::AdRequest CreateAdRequest() const { return {}; }
  void HandleFailedRequest(RetryState state);
  void HandleFailedInterstitialRequest();
  void HandleFailedRewardedRequest();
  void HandleFailedSwitchRequest();
  void OnInterstitialLoaded(std::shared_ptr<adsdk::InterstitialAd> ad);
  void OnRewardedLoaded(std::shared_ptr<adsdk::RewardedAd> ad);
  void OnAppOpenLoaded(std::shared_ptr<adsdk::AppOpenAd> ad);
};

}  // namespace QUORIN::ZQ
