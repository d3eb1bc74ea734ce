#include "content/level_up_hud.h"

#include "content/button_looks.h"
#include "content/hud_palette.h"
#include "content/interface_builder.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/hud_labels.h"
#include "game/core/new_reward.h"
#include "game/progression/level_up.h"

namespace content {

namespace {

constexpr int kPopupSortingOrder = 20;

engine::GameObject& BuildPopupCanvas(engine::World& world) {
  engine::GameObject& popupCanvas = AddCanvas(world, "LevelUpCanvas", kPopupSortingOrder);
  // Child 0, the popup: a dim over the whole screen that also keeps presses off the field.
  engine::GameObject& popup = AddRect(world, popupCanvas, "LevelUpPopup", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
  auto& stretch = *popup.GetComponent<engine::RectTransform>();
  stretch.anchorMin = {0, 0};
  stretch.anchorMax = {1, 1};
  popup.AddComponent<engine::Image>().color = kDim;
  return popupCanvas;
}

void BuildLevelRow(engine::World& world, engine::GameObject& panel) {
  AddText(world, panel, "LevelCaption", {{0.5f, 0.5f}, {0, 220}, {600, 60}}, "Level", 48);
  auto& from = AddText(world, panel, "CurrentLevel", {{0.5f, 0.5f}, {-170, 125}, {240, 130}}, "", 110,
                       kGoldText);
  from.gameObject().AddComponent<ShowLevelText>().current = true;
  AddText(world, panel, "LevelArrow", {{0.5f, 0.5f}, {0, 125}, {120, 130}}, "\u2192", 100);
  auto& to = AddText(world, panel, "NextLevel", {{0.5f, 0.5f}, {170, 125}, {240, 130}}, "", 110, kGoldText);
  to.gameObject().AddComponent<ShowLevelText>();
}

void AddCollectButton(engine::World& world, engine::GameObject& panel, const char* name, bool bonus,
                      float x, NewReward& rewardDisplay, engine::GameObject& popupCanvas) {
  auto& image = AddImage(world, panel, name, {{0.5f, 0.5f}, {x, -230}, {330, 200}},
                         bonus ? kVideoBadge : kCollectButton);
  engine::GameObject& object = image.gameObject();
  object.AddComponent<engine::Button>();
  AddClickSound(world, object);
  AddText(world, object, "Caption", {{0.5f, 0.5f}, {0, 45}, {320, 70}},
          bonus ? "\u25B6 x3" : "Collect", 54);
  auto& amount = AddText(world, object, "Amount", {{0.5f, 0.5f}, {0, -40}, {320, 80}}, "", 56, kGoldText);
  amount.gameObject().AddComponent<ShowRewardsText>().x3 = bonus;
  auto& collect = object.AddComponent<GetCoinButton>();
  collect.bonus = bonus;
  collect.newReward = &rewardDisplay;
  collect.levelUpCanvas = &popupCanvas;
}

void BuildPopup(engine::World& world, engine::GameObject& popupCanvas, NewReward& rewardDisplay) {
  engine::GameObject& popup = *popupCanvas.GetChild(0);
  auto& panel = AddImage(world, popup, "LevelUpPanel", {{0.5f, 0.5f}, {0, 40}, {860, 800}}, kPopup);
  AddText(world, panel.gameObject(), "Title", {{0.5f, 0.5f}, {0, 320}, {800, 120}}, "Level Up!", 96,
          kGoldText);
  BuildLevelRow(world, panel.gameObject());
  AddText(world, panel.gameObject(), "RewardCaption", {{0.5f, 0.5f}, {0, 14}, {700, 60}}, "Reward", 48);
  auto& reward = AddText(world, panel.gameObject(), "Reward", {{0.5f, 0.5f}, {0, -62}, {700, 90}}, "", 76,
                         kGoldText);
  reward.gameObject().AddComponent<ShowRewardsText>();
  AddCollectButton(world, panel.gameObject(), "GetCoinButton", false, -190, rewardDisplay, popupCanvas);
  AddCollectButton(world, panel.gameObject(), "GetCoinButtonX3", true, 190, rewardDisplay, popupCanvas);
  popup.SetActive(false);
}

// Child 0 the fill, child 1 the label; the button pulses once the bar is full.
void BuildExperienceBar(engine::World& world, engine::GameObject& canvas, engine::GameObject& popupCanvas) {
  auto& back = AddImage(world, canvas, "LevelUpButton", {{1, 1}, {-415, -90}, {290, 130}}, kBarBack);
  engine::GameObject& bar = back.gameObject();
  auto& fill = AddImage(world, bar, "ExpFill", {{0.5f, 0.5f}, {0, 0}, {270, 110}}, kExpFill);
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.raycastTarget = false;
  AddText(world, bar, "ExpText", {{0.5f, 0.5f}, {0, 0}, {270, 110}}, "", 40);
  bar.AddComponent<engine::Button>();
  AddClickSound(world, bar);
  bar.AddComponent<PulseScale>();
  bar.AddComponent<engine::Animator>(ReadyPulse()).SetEnabled(false);
  bar.AddComponent<LevelUpButton>().levelUpCanvas = &popupCanvas;

  // The player level, between the gold counter and the bar.
  auto& badge = AddImage(world, canvas, "LevelBadge", {{1, 1}, {-640, -90}, {140, 130}}, kPanel);
  AddText(world, badge.gameObject(), "LevelBadgeCaption", {{0.5f, 1}, {0, -18}, {140, 40}}, "LV", 32);
  auto& level = AddText(world, badge.gameObject(), "LevelLabel", {{0.5f, 0.5f}, {0, -16}, {140, 86}}, "", 66,
                        kGoldText);
  level.gameObject().AddComponent<ShowLevelText>().current = true;
}

}  // namespace

void BuildLevelUp(engine::World& world, engine::GameObject& canvas, NewReward& rewardDisplay) {
  engine::GameObject& popupCanvas = BuildPopupCanvas(world);
  BuildPopup(world, popupCanvas, rewardDisplay);
  BuildExperienceBar(world, canvas, popupCanvas);
}

}  // namespace content
