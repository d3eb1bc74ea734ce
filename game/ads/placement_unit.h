#pragma once

#include <string>

#include "engine/base/log.h"
#include "engine/fwd.h"
#include "platform/ads/ad_types.h"

namespace adsdk {
class MobileAds;
}

// What the placement-level unit components share: the unit id choice of their wake, and
// the SDK of their world.
std::string ChoosePlacementUnit(bool isTest, const std::string& testId, const std::string& productionId);
adsdk::MobileAds& PlacementSdk(engine::World& world);

// The targeting keyword of the placement banner and interstitial requests.
inline constexpr const char* kPlacementKeyword = "idle merge game";

// The callbacks a placement unit only logs, each line starting with `subject` ("Banner
// view", "Interstitial ad", "Rewarded ad"): paid, impression, click and opened.
template <class Ad>
void LogPlacementEvents(Ad& ad, engine::Log& log, const std::string& subject) {
  ad.OnAdPaid = [&log, subject](const adsdk::AdValue& value) {
    log.Write(subject + " paid " + std::to_string(value.Value) + " " + value.CurrencyCode + ".");
  };
  ad.OnAdImpressionRecorded = [&log, subject] { log.Write(subject + " recorded an impression."); };
  ad.OnAdClicked = [&log, subject] { log.Write(subject + " was clicked."); };
  ad.OnAdFullScreenContentOpened = [&log, subject] { log.Write(subject + " full screen content opened."); };
}
