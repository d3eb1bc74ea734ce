/*
 * Passes ad requests to the shared bridge and covers its absence: a paced request still restarts
 * the count and returns true, while a rewarded one calls `fail`, if given, before returning.
 */
#include "game/battle/battle_ads.h"

#include "game/ads/zq_ad_bridge.h"
#include "game/core/game_values.h"

namespace battle_ads {

bool RequestPacedInterstitial(GameValues& values) {
  if (values.interDelay < kSecondsBetweenInterstitials) return false;
  if (auto* bridge = QUORIN::ZQ::ZQAdBridge::instance.get()) bridge->LoadAdNormal(0);
  values.interDelay = 0;
  return true;
}

void RequestRewarded(std::function<void()> complete, std::function<void()> fail) {
  if (auto* bridge = QUORIN::ZQ::ZQAdBridge::instance.get()) {
    bridge->LoadAdRewarded(std::move(complete), std::move(fail));
  } else if (fail) {
    fail();
  }
}

}  // namespace battle_ads
