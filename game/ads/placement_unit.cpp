/*
 * Chooses the unit id by the test flag alone, so an empty production id is returned as it is.
 */
#include "game/ads/placement_unit.h"

#include "engine/core/world.h"
#include "platform/ads/mobile_ads.h"

std::string ChoosePlacementUnit(bool isTest, const std::string& testId, const std::string& productionId) {
  return isTest ? testId : productionId;
}

adsdk::MobileAds& PlacementSdk(engine::World& world) { return world.Service<adsdk::MobileAds>(); }
