#pragma once

#include <functional>

// The ad bridge's interstitial request, as gameplay sees it. Gameplay does not call it
// directly: it asks GameValues::RequestPacedInterstitial, which keeps the requests at
// least 30 s apart.
class InterstitialRequester {
 public:
  // Shows an interstitial after `delay` seconds, if one is ready.
  virtual void LoadAdNormal(float delay) = 0;

 protected:
  ~InterstitialRequester() = default;
};

// The placement-level banner, loaded once when the playground starts.
class BannerLoader {
 public:
  virtual void LoadAd() = 0;

 protected:
  ~BannerLoader() = default;
};

// The ad bridge's rewarded video, as gameplay sees it. `rewardFailAction` runs when no
// video is ready or one fails to show; when the player closes a video before its
// reward, or another rewarded request is still open, neither action runs.
class RewardedVideoRequester {
 public:
  virtual void LoadAdRewarded(std::function<void()> rewardCompleteAction, std::function<void()> rewardFailAction) = 0;

 protected:
  ~RewardedVideoRequester() = default;
};
