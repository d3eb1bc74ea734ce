#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/ads/admob_banner.h"
#include "game/ads/admob_inter.h"
#include "game/ads/admob_open_app.h"
#include "game/ads/admob_reward.h"
#include "game/core/ad_requests.h"

// The placement-level ad manager: holds one component per unit kind and offers shows
// that restore the game clock afterwards. Of it the game uses only the banner, which
// the playground asks to load at its start. Kept across scene loads once started.
class AdmobManager : public engine::Component, public BannerLoader {
 public:
  static inline engine::Ref<AdmobManager> instance;

  engine::Ref<AdmobOpenApp> openApp;
  engine::Ref<AdmobBanner> banner;
  engine::Ref<AdmobInter> inter;
  engine::Ref<AdmobReward> reward;
  bool openAvailable = true;  // false while a show asked for here runs

  void ShowInter(const std::string& placement, std::function<void()> action);
  void ShowReward(std::function<void()> complete, std::function<void()> fail, const std::string& placement);
  // The playground's banner request: served only once this manager has started.
  void LoadAd() override;

  void Start() override;
};
