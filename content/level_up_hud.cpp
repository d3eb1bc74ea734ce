/*
 * Builds the level-up popup on a canvas of its own and the experience bar that opens it on the
 * playground's canvas. BuildLevelUp makes the popup canvas first, because BuildPopup fills its
 * child 0 and both the bar and the collect buttons keep a pointer to it. The labels are created
 * empty, and components such as ShowLevelText and ShowRewardsText are attached to them. The popup
 * is switched off once it is complete.
 */
#include "content/level_up_hud.h"

#include "content/button_looks.h"
#include "content/widget_kit.h"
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

engine::GameObject& BuildPopupCanvas(engine::World& world) {
  engine::GameObject& popupCanvas = AddCanvas(world, "LevelUpCanvas", layer::kLevelUp);
  // Child 0, the popup: a dim over the whole screen that also keeps presses off the field.
  engine::GameObject& popup = AddRect(world, popupCanvas, "LevelUpPopup", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
  // Anchors at opposite corners with the zero size given above make the rect as large as the
  // canvas.
  auto& stretch = *popup.GetComponent<engine::RectTransform>();
  stretch.anchorMin = {0, 0};
  stretch.anchorMax = {1, 1};
  popup.AddComponent<engine::Image>().color = kDim;
  return popupCanvas;
}

void BuildLevelRow(engine::World& world, engine::GameObject& panel) {
  AddText(world, panel, "LevelCaption", {{0.5f, 0.5f}, {0, 220}, {600, 60}}, "Level", font::kBody, kSoftText);
  auto& from =
      AddText(world, panel, "CurrentLevel", {{0.5f, 0.5f}, {-180, 125}, {240, 130}}, "", font::kAmount, kGoldText);
  // The flag separates the two level labels: set for the level on the left of the arrow, left at
  // its default for the one on the right.
  from.gameObject().AddComponent<ShowLevelText>().current = true;
  AddText(world, panel, "LevelArrow", {{0.5f, 0.5f}, {0, 125}, {100, 130}}, "\u2192", font::kAmount);
  auto& to = AddText(world, panel, "NextLevel", {{0.5f, 0.5f}, {180, 125}, {240, 130}}, "", font::kAmount, kGoldText);
  to.gameObject().AddComponent<ShowLevelText>();
}

// Makes either collect button: bonus picks the caption, the colour, the amount shown and the kind
// of collect, while x only moves it sideways.
void AddCollectButton(engine::World& world, engine::GameObject& panel, const char* name, bool bonus, float x,
                      NewReward& rewardDisplay, engine::GameObject& popupCanvas) {
  engine::Button& button = AddButton(world, panel,
                                     {.name = name,
                                      .placement = {{0.5f, 0.5f}, {x, -230}, {330, 200}},
                                      .label = bonus ? "\u25B6 x3" : "Collect",
                                      .look = Look(bonus ? kVideoButton : kCollectButton),
                                      .labelName = "Caption"});
  engine::GameObject& object = button.gameObject();
  // Child 0 is the caption label made by AddButton. It is moved 45 above the centre to make room
  // for the amount, which goes 40 below it.
  auto& caption = *object.GetChild(0)->GetComponent<engine::RectTransform>();
  caption.anchoredPosition = {0, 45};
  caption.sizeDelta = {320, 70};
  auto& amount = AddText(world, object, "Amount", {{0.5f, 0.5f}, {0, -40}, {320, 80}}, "", font::kButton, kGoldText);
  amount.gameObject().AddComponent<ShowRewardsText>().x3 = bonus;
  auto& collect = object.AddComponent<GetCoinButton>();
  // The same flag goes to the amount label and to the collect component; if they differed, the
  // button would show one reward and ask for another.
  collect.bonus = bonus;
  collect.newReward = &rewardDisplay;
  collect.levelUpCanvas = &popupCanvas;
}

void BuildPopup(engine::World& world, engine::GameObject& popupCanvas, NewReward& rewardDisplay) {
  // Relies on BuildPopupCanvas having made the popup as the first child; the lookup is not checked
  // for null.
  engine::GameObject& popup = *popupCanvas.GetChild(0);
  auto& panel = AddPanel(world, popup, "LevelUpPanel", {{0.5f, 0.5f}, {0, 40}, {860, 800}});
  AddPopIn(panel.gameObject());
  AddAfterimage(panel.gameObject());
  AddText(world, panel.gameObject(), "Title", {{0.5f, 0.5f}, {0, 320}, {800, 120}}, "Level Up!", font::kTitle,
          kGoldText);
  BuildLevelRow(world, panel.gameObject());
  AddText(world, panel.gameObject(), "RewardCaption", {{0.5f, 0.5f}, {0, 16}, {700, 60}}, "Reward", font::kBody,
          kSoftText);
  auto& reward =
      AddText(world, panel.gameObject(), "Reward", {{0.5f, 0.5f}, {0, -66}, {700, 90}}, "", font::kHeading, kGoldText);
  reward.gameObject().AddComponent<ShowRewardsText>();
  // At -190 and 190 with a width of 330, the two buttons have 50 units between them and span 710
  // of the panel's 860.
  AddCollectButton(world, panel.gameObject(), "GetCoinButton", false, -190, rewardDisplay, popupCanvas);
  AddCollectButton(world, panel.gameObject(), "GetCoinButtonX3", true, 190, rewardDisplay, popupCanvas);
  // Only the popup is switched off. Its canvas stays active, and that canvas is what the bar and
  // the collect buttons are given.
  popup.SetActive(false);
}

// Child 0 the fill, child 1 the label; the button pulses once the bar is full.
void BuildExperienceBar(engine::World& world, engine::GameObject& canvas, engine::GameObject& popupCanvas) {
  const spacing::TopBarSlot slot = spacing::kExpBarSlot;
  // Leaves a margin of 10 units on either side of the fill inside the bar's back.
  const float inner = slot.width - 20;
  auto& back = AddImage(world, canvas, "LevelUpButton",
                        {{1, 1}, {slot.x, spacing::kTopBarY}, {slot.width, spacing::kTopBarHeight}}, kBarBack);
  engine::GameObject& bar = back.gameObject();
  auto& fill = AddImage(world, bar, "ExpFill", {{0.5f, 0.5f}, {0, 0}, {inner, 110}}, kExpFill);
  fill.fillMethod = engine::FillMethod::Horizontal;
  // The fill lies over the back image, which carries the button, so it must not catch presses
  // meant for it.
  fill.raycastTarget = false;
  AddText(world, bar, "ExpText", {{0.5f, 0.5f}, {0, 0}, {inner, 110}}, "", font::kCaption);
  bar.AddComponent<engine::Button>();
  AddClickSound(world, bar);
  bar.AddComponent<PulseScale>();
  // The animator starts disabled, so the bar stays still until something enables it.
  bar.AddComponent<engine::Animator>(ReadyPulse()).SetEnabled(false);
  bar.AddComponent<LevelUpButton>().levelUpCanvas = &popupCanvas;

  // The player level, between the gold counter and the bar.
  auto& badge = AddImage(
      world, canvas, "LevelBadge",
      {{1, 1}, {spacing::kLevelSlot.x, spacing::kTopBarY}, {spacing::kLevelSlot.width, spacing::kTopBarHeight}},
      kPanel);
  AddText(world, badge.gameObject(), "LevelBadgeCaption", {{0.5f, 1}, {0, -22}, {spacing::kLevelSlot.width, 40}}, "LV",
          font::kSmall);
  auto& level = AddText(world, badge.gameObject(), "LevelLabel",
                        {{0.5f, 0.5f}, {0, -22}, {spacing::kLevelSlot.width, 80}}, "", font::kHeading, kGoldText);
  // Set as on the popup's left label, so the badge and that label show the same level.
  level.gameObject().AddComponent<ShowLevelText>().current = true;
}

}  // namespace

void BuildLevelUp(engine::World& world, engine::GameObject& canvas, NewReward& rewardDisplay) {
  engine::GameObject& popupCanvas = BuildPopupCanvas(world);
  BuildPopup(world, popupCanvas, rewardDisplay);
  BuildExperienceBar(world, canvas, popupCanvas);
}

}  // namespace content
