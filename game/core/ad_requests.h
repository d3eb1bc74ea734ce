#pragma once

// The ad bridge's interstitial request, as gameplay sees it. Callers first require
// `GameValues::interDelay` to be at least 30 and then reset it.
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
