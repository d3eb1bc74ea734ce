#pragma once
// The field's small playground with what the progression buttons need beside it: an ad
// bridge that records interstitials and rewarded videos, a reward display, and helpers
// that build an upgrade button or a collect button the way the HUD does (by child index).

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/new_reward.h"
#include "game/core/observer.h"
#include "tests/game/core/playground_fixture.h"
#include "tests/game/core/recording_rewarded_videos.h"
#include "tests/game/playground/field_scene.h"

namespace progression_test {

using core_test::RecordingInterstitials;
using core_test::RecordingRewardedVideos;
using playground_test::kStep;

// Counts the AdFail events of the subjects it listens to.
class AdFailCounter : public engine::Component, public IObserver {
 public:
  void OnNotify(GameAction action) override {
    if (action == GameAction::AdFail) ++failures;
  }
  int failures = 0;
};

struct ProgressionScene : playground_test::FieldScene {
  void OpenWithAds(const std::function<void(GameValues&)>& configure = {}) {
    Open(configure);
    engine::GameObject& bridge = world.CreateObject("AdBridge");
    videos = &bridge.AddComponent<RecordingRewardedVideos>();
    interstitials = &bridge.AddComponent<RecordingInterstitials>();
    failures = &world.CreateObject("AdFailNotice").AddComponent<AdFailCounter>();
    engine::GameObject& display = world.CreateObject("RewardDisplay", canvas);
    display.AddComponent<engine::RectTransform>();
    reward = &display.AddComponent<NewReward>();
  }

  // A button object with the four children an upgrade button reads: price, level,
  // arrow, video icon. The component is added before the children so it can be
  // configured; its start-up runs on the next frame.
  template <class Upgrade>
  Upgrade& AddUpgradeButton(const std::string& name, float disableTime) {
    engine::GameObject& object = world.CreateObject(name, canvas);
    object.AddComponent<engine::RectTransform>();
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    Label(object, "Price");
    Label(object, "Info");
    world.CreateObject("Arrow", &object);
    engine::GameObject& ads = world.CreateObject("Ads", &object);
    Label(ads, "AdsLabel");
    Label(ads, "AdsPrice");
    auto& upgrade = object.AddComponent<Upgrade>();
    upgrade.disableTime = disableTime;
    upgrade.AddObserver(failures);
    return upgrade;
  }

  static engine::Text& Label(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& child = parent.world().CreateObject(name, &parent);
    child.AddComponent<engine::RectTransform>();
    return child.AddComponent<engine::Text>();
  }

  // Game time in whole frames of the fixed step.
  void RunSeconds(float seconds) { Run(static_cast<int>(std::lround(seconds / kStep))); }

  RecordingRewardedVideos* videos = nullptr;
  RecordingInterstitials* interstitials = nullptr;
  AdFailCounter* failures = nullptr;
  NewReward* reward = nullptr;
};

}  // namespace progression_test
