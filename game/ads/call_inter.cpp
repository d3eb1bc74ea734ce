#include "game/ads/call_inter.h"

#include "game/ads/zq_ad_bridge.h"
#include "game/core/game_values.h"

void CallInter::OnCLick(const std::string& /*adsname*/) {
  GameValues* values = GameValues::values.get();
  if (!values || values->interDelay < kMinSecondsBetweenInterstitials) return;
  if (QUORIN::ZQ::ZQAdBridge* bridge = QUORIN::ZQ::ZQAdBridge::instance.get()) bridge->LoadAdNormal(0);
  values->interDelay = 0;
}
