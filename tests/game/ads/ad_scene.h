#pragma once
// A world with the persistent ad objects of the start scene (the ad bridge and the ad
// facade on one object) and the simulated ads SDK with instant initialisation and a
// short load latency. Start() starts the ad system as the configuration fetch does.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "game/ads/zq_ad_bridge.h"
#include "game/ads/zq_ad_play.h"
#include "game/ads/zq_admob_manager.h"
#include "game/ads/zq_global_ref.h"
#include "platform/ads/mobile_ads.h"

namespace ads_test {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kLatency = 0.1f;

struct AdScene {
  AdScene() {
    world.log().SetEcho(false);
    sdk.simulation().initLatency = 0;
    sdk.simulation().loadLatency = kLatency;
    engine::GameObject& holder = world.CreateObject("AdSystem");
    bridge = &holder.AddComponent<QUORIN::ZQ::ZQAdBridge>();
    facade = &holder.AddComponent<QUORIN::ZQ::ZQ_AdPlay>();
  }

  // Starts the ad system and runs until every unit has had its first load result.
  void Start() {
    QUORIN::ZQ::ZQ_GlobalRef::Init(world);
    RunFor(0.5f);
  }

  QUORIN::ZQ::ZQAdmobManager& manager() { return *facade->AdmobManager; }

  void RunFor(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < frames; ++i) world.Step(kStep);
  }

  int Loads(adsdk::AdFormat format) const {
    const auto& log = sdk.requestLog();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [format](const adsdk::RequestRecord& r) {
      return r.action == "load" && r.format == format;
    }));
  }

  int Logged(const std::string& line) {
    const auto& lines = world.log().Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

  // Shows a rewarded video through the bridge and runs until it has opened.
  void OpenRewarded(std::function<void()> complete, std::function<void()> fail) {
    bridge->LoadAdRewarded(std::move(complete), std::move(fail));
    RunFor(0.05f);
  }

  engine::World world;
  adsdk::MobileAds& sdk = world.Service<adsdk::MobileAds>();
  QUORIN::ZQ::ZQAdBridge* bridge = nullptr;
  QUORIN::ZQ::ZQ_AdPlay* facade = nullptr;
};

}  // namespace ads_test
