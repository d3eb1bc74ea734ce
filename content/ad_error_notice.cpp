#include "content/ad_error_notice.h"

#include "content/widget_kit.h"
#include "engine/core/world.h"
#include "engine/ui/afterimage.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/error_ads.h"
#include "game/battle/lose_reward.h"
#include "game/battle/win_screen.h"
#include "game/bonus/fortune_wheel_manager.h"
#include "game/core/instance_lookup.h"
#include "game/playground/offline_reward_manager.h"
#include "game/progression/level_up.h"
#include "game/progression/upgrade_button.h"
#include "game/ui/self_destroy.h"

namespace content {

namespace {

constexpr float kNoticeSeconds = 2.0f;

// One notice per failed video, gone after two seconds; it shrinks away as a popup does.
engine::ObjectTemplate NoVideoNotice() {
  return {[](engine::World& world) -> engine::GameObject& {
    engine::GameObject& notice = world.CreateObject("AdErrorNotice");
    notice.AddComponent<engine::RectTransform>().sizeDelta = {860, 140};
    notice.AddComponent<engine::Image>().color = kPanel;
    AddText(world, notice, "AdErrorText", {{0.5f, 0.5f}, {0, 0}, {840, 120}}, "No video available right now",
            font::kBody, kText);
    AddAfterimage(notice);
    notice.AddComponent<SelfDestroy>(kNoticeSeconds, engine::Afterimages::kSeconds);
    return notice;
  }};
}

// The level-up popup has two collect buttons; only the x3 one asks for a video.
GetCoinButton* VideoCollectButton(const engine::World& world) {
  for (const auto& object : world.objects()) {
    if (object->isDestroyed()) continue;
    auto* button = object->GetComponent<GetCoinButton>();
    if (button && button->bonus) return button;
  }
  return nullptr;
}

}  // namespace

void BuildAdErrorNotice(engine::World& world) {
  engine::GameObject& noticeCanvas =
      AddCanvas(world, "AdErrorUI", layer::kAdError);  // above every popup and the battle
  auto& errorAds = noticeCanvas.AddComponent<ErrorAds>();
  // Over the field's lower rows, clear of the spawn bar and the speed button below them.
  AddRect(world, noticeCanvas, "AdErrorNotices", {{0.5f, 0.5f}, {0, -230}, {860, 140}});
  errorAds.inform = NoVideoNotice();
  errorAds.GetCoinButton = VideoCollectButton(world);
  errorAds.Income = FindInstance<IncomeUpgrade>(world);
  errorAds.Monster = FindInstance<MonsterUpgrade>(world);
  errorAds.Speed = FindInstance<SpeedUpgrade>(world);
  errorAds.WinScreen = FindInstance<WinScreen>(world);
  errorAds.offline = FindInstance<OfflineRewardManager>(world);
  errorAds.loseReward = FindInstance<LoseReward>(world);
  errorAds.spin = FindInstance<FortuneWheelManager>(world);
}

}  // namespace content
