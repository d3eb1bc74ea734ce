#pragma once

#include <string>

namespace adsdk {
class MobileAds;
}
namespace engine {
class World;
}

// What the placement-level unit components share: the unit id choice of their wake, and
// the SDK of their world.
std::string ChoosePlacementUnit(bool isTest, const std::string& testId, const std::string& productionId);
adsdk::MobileAds& PlacementSdk(engine::World& world);

// The targeting keyword of the placement banner and interstitial requests.
inline constexpr const char* kPlacementKeyword = "idle merge game";
