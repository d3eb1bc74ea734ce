#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "platform/ads/full_screen_ad.h"

// The placement-level rewarded video: loads one video when its scene starts and again
// after each close or show failure; a failed load is not retried. `complete` runs 0.3
// seconds (game clock) after the close of a video that granted its reward, and only
// then: a video closed early pays nothing. `fail` runs when there is no video or it
// fails to show.
class AdmobReward : public engine::Component {
 public:
  static constexpr float kCompleteDelaySeconds = 0.3f;

  bool isTest = true;
  std::string _idtest = "ca-app-pub-3940256099942544/5224354917";
  std::string _adUnitIdAndroid;
  std::string _adUnitIdIOS = "ca-app-pub-3940256099942544/1712485313";
  std::function<void()> complete;
  std::function<void()> fail;
  std::shared_ptr<adsdk::RewardedAd> rewardedAd;
  bool isReceivedReward = false;  // the shown video granted its reward
  std::string Ad_Unit;

  void LoadRewardedAd();
  void ShowRewardedAd(std::function<void()> complete, std::function<void()> fail, const std::string& place);
  void delay();

  void Awake() override;
  void Start() override;

 private:
  void RegisterEventHandlers(adsdk::RewardedAd& ad);
};
