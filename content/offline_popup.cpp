/*
 * Builds the popup that offers the earnings of an absence and ties it to its OfflineRewardManager.
 * The manager is made first and gets pointers to the texts for the time away, the reward and the
 * tripled reward, and to the canvas. The two buttons call back into it, and the popup is hidden
 * once it is complete.
 */
#include "content/offline_popup.h"

#include "content/widget_kit.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/playground/offline_reward_manager.h"

namespace content {

void BuildOfflineEarnings(engine::World& world) {
  // The manager sits on an object of its own, outside the popup's canvas, so hiding that canvas
  // does not switch it off.
  auto& manager = world.CreateObject("OfflineRewards").AddComponent<OfflineRewardManager>();
  manager.minTime = kOfflineMinTime;

  const Popup popup = AddPopup(world, "OfflineEarnings", layer::kOffline, {920, 1060});
  engine::GameObject& panel = popup.panel;
  AddText(world, panel, "OfflineTitle", {{0.5f, 0.5f}, {0, 420}, {860, 110}}, "Welcome back!", font::kTitle, kText);
  manager.awayTime =
      &AddText(world, panel, "OfflineAway", {{0.5f, 0.5f}, {0, 335}, {860, 60}}, "", font::kBody, kGoldText);
  AddText(world, panel, "OfflineSubtitle", {{0.5f, 0.5f}, {0, 270}, {860, 60}}, "Your monsters earned meanwhile",
          font::kCaption, kSoftText);
  manager.reward =
      &AddText(world, panel, "OfflineReward", {{0.5f, 0.5f}, {0, 150}, {860, 150}}, "0", font::kAmount, kGoldText);

  engine::Button& x3 = AddPopupButton(world, popup, panel,
                                      {.name = "OfflineX3Button",
                                       .placement = {{0.5f, 0.5f}, {0, -80}, {780, 220}},
                                       .look = Look(kVideoButton),
                                       .onClick = [&manager] { manager.GetX3Reward(); }});
  engine::GameObject& x3Face = x3.gameObject();
  AddText(world, x3Face, "OfflineX3Title", {{0.5f, 0.5f}, {0, 48}, {760, 80}}, "\u25b6 Watch a video: x3",
          font::kButton, kText);
  // The face is 220 high and spans -110 to 110: the title takes 8 to 88 and this amount -90 to 0,
  // so they don't overlap.
  manager.rewardX3 =
      &AddText(world, x3Face, "OfflineRewardX3", {{0.5f, 0.5f}, {0, -45}, {760, 90}}, "0", font::kHeading, kGoldText);

  AddPopupButton(world, popup, panel,
                 {.name = "OfflineCollectButton",
                  .placement = {{0.5f, 0.5f}, {0, -350}, {780, spacing::kPopupButtonHeight}},
                  .label = "Collect",
                  .look = Look(kCollectButton),
                  .onClick = [&manager] { manager.GetReward(); }});

  manager.canvas = &popup.canvas;
  popup.canvas.SetActive(false);
}

}  // namespace content
