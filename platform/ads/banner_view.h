#pragma once
// A banner view of the simulated ads SDK: created for a unit at a screen position,
// loaded with a request, destroyed when no longer wanted. While it holds a loaded ad
// and is not destroyed, the SDK shows it as a strip on the screen.

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_types.h"

namespace adsdk {

class MobileAds;

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  static std::shared_ptr<BannerView> Create(MobileAds& sdk, std::string unitId, AdSize size, AdPosition position);
  BannerView(MobileAds& sdk, std::string unitId, AdSize size, AdPosition position);
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  std::function<void()> OnBannerAdLoaded;
  std::function<void(const AdError&)> OnBannerAdLoadFailed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdValue&)> OnAdPaid;

  void LoadAd(const AdRequest& request);
  // A destroyed view shows nothing and hears nothing more.
  void Destroy();

  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool loaded() const { return loaded_; }
  bool destroyed() const { return destroyed_; }
  std::string GetResponseInfo() const;

 private:
  friend class MobileAds;

  MobileAds& sdk_;
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  int responseNumber_ = 0;
  bool loaded_ = false;
  bool destroyed_ = false;
};

}  // namespace adsdk
