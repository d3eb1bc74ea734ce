#include "content/offline_popup.h"

#include "content/popup_builder.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/playground/offline_reward_manager.h"

namespace content {

namespace {
constexpr engine::Color kTitle{1, 1, 1, 1};
constexpr engine::Color kSubtitle{0.78f, 0.82f, 0.95f, 1};
constexpr engine::Color kGold{1.0f, 0.86f, 0.3f, 1};
constexpr engine::Color kVideoButton{0.16f, 0.7f, 0.34f, 1};
constexpr engine::Color kCollectButton{0.27f, 0.42f, 0.85f, 1};
}  // namespace

void BuildOfflineEarnings(engine::World& world) {
  auto& manager = world.CreateObject("OfflineRewards").AddComponent<OfflineRewardManager>();
  manager.minTime = kOfflineMinTime;

  const Popup popup = AddPopup(world, "OfflineEarnings", 50, {920, 1060});
  engine::GameObject& panel = popup.panel;
  AddText(world, panel, "OfflineTitle", {{0.5f, 0.5f}, {0, 420}, {860, 110}}, "Welcome back!", 84, kTitle);
  AddText(world, panel, "OfflineSubtitle", {{0.5f, 0.5f}, {0, 320}, {860, 80}},
          "Your monsters earned while you were away", 44, kSubtitle);
  manager.reward = &AddText(world, panel, "OfflineReward", {{0.5f, 0.5f}, {0, 170}, {860, 150}}, "0", 120, kGold);

  engine::Button& x3 = AddPopupButton(world, popup, panel, "OfflineX3Button", {{0.5f, 0.5f}, {0, -80}, {780, 220}},
                                      "", kVideoButton, [&manager] { manager.GetX3Reward(); });
  engine::GameObject& x3Face = x3.gameObject();
  AddText(world, x3Face, "OfflineX3Title", {{0.5f, 0.5f}, {0, 48}, {760, 80}}, "\u25b6 Watch a video: x3", 56, kTitle);
  manager.rewardX3 = &AddText(world, x3Face, "OfflineRewardX3", {{0.5f, 0.5f}, {0, -45}, {760, 90}}, "0", 72, kGold);

  AddPopupButton(world, popup, panel, "OfflineCollectButton", {{0.5f, 0.5f}, {0, -350}, {780, kPopupButtonHeight}},
                 "Collect", kCollectButton, [&manager] { manager.GetReward(); });

  manager.canvas = &popup.canvas;
  popup.canvas.SetActive(false);
}

}  // namespace content
