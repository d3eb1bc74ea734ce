#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "platform/ads/full_screen_ad.h"

// The placement-level app-open unit. It never loads an ad (the ad unit manager serves
// app-open ads); it only answers whether it holds a fresh one.
class AdmobOpenApp : public engine::Component {
 public:
  static constexpr std::chrono::hours kLifetime{4};

  bool isTest = true;
  std::string _idtest = "ca-app-pub-3940256099942544/3419835294";
  std::string AD_UNIT_ID_Android;
  std::string AD_UNIT_ID_IOS = "ca-app-pub-3940256099942544/5662855259";
  std::string Ad_Unit;
  std::shared_ptr<adsdk::AppOpenAd> ad;
  bool isShowingAd = false;
  std::optional<std::chrono::system_clock::time_point> loadTime;  // universal clock

  // An ad is held and was loaded less than 4 hours ago.
  bool IsAdAvailable() const;
};
