#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "platform/ads/full_screen_ad.h"

// The placement-level interstitial: loads one ad when its scene starts and again after
// each close or show failure; a failed load is not retried. A show without an ad runs
// the caller's close action at once.
class AdmobInter : public engine::Component {
 public:
  bool isTest = true;
  std::string _idtest = "ca-app-pub-3940256099942544/1033173712";
  std::string _adUnitIdAndroid;
  std::string _adUnitIdIos = "ca-app-pub-3940256099942544/4411468910";
  std::shared_ptr<adsdk::InterstitialAd> interstitialAd;
  std::string Ad_Unit;
  std::function<void()> actionClose;

  void LoadInterstitialAd();
  bool CheckCanShow() const;
  void ShowAd(const std::string& place, std::function<void()> onClose);

  void Awake() override;
  void Start() override;

 private:
  void RegisterEventHandlers(adsdk::InterstitialAd& ad);
  void RunActionClose();
};
