#pragma once
// The three full-screen ad kinds of the simulated ads SDK: interstitial, rewarded and
// app-open. Each is loaded through its static Load with a callback that gets an ad or
// an error, can be shown once, and reports what happens to it through its callbacks,
// all of which the SDK calls from the game's frame loop.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad_types.h"

namespace adsdk {

class MobileAds;

// Gets the loaded ad, or null with the load error; null with no error is possible too.
template <class Ad>
using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  FullScreenAd(MobileAds& sdk, AdFormat format, std::string unitId, int responseNumber);
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;
  virtual ~FullScreenAd() = default;

  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void(const AdValue&)> OnAdPaid;

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  // Loaded, not shown yet and not destroyed: an ad is shown at most once.
  bool CanShowAd() const { return !shown_ && !destroyed_; }
  void Destroy() { destroyed_ = true; }
  bool destroyed() const { return destroyed_; }
  // A short description of the response that filled the ad, for logs.
  std::string GetResponseInfo() const;

 protected:
  template <class Ad>
  static void LoadAs(MobileAds& sdk, AdFormat format, const std::string& unitId, LoadCallback<Ad> callback);
  void ShowAd(std::function<void(const Reward&)> onReward);

 private:
  friend class MobileAds;

  MobileAds& sdk_;
  AdFormat format_;
  std::string unitId_;
  int responseNumber_;
  bool shown_ = false;
  bool destroyed_ = false;
};

class InterstitialAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  static void Load(MobileAds& sdk, const std::string& unitId, const AdRequest& request,
                   LoadCallback<InterstitialAd> callback);
  void Show() { ShowAd(nullptr); }
};

class RewardedAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  static void Load(MobileAds& sdk, const std::string& unitId, const AdRequest& request,
                   LoadCallback<RewardedAd> callback);
  // `onReward` runs when the video has played to its end, before the closed callback.
  void Show(std::function<void(const Reward&)> onReward) { ShowAd(std::move(onReward)); }
};

class AppOpenAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  static void Load(MobileAds& sdk, const std::string& unitId, ScreenOrientation orientation, const AdRequest& request,
                   LoadCallback<AppOpenAd> callback);
  void Show() { ShowAd(nullptr); }
};

}  // namespace adsdk
