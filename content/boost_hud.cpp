/*
 * Builds the playground's boost display under one canvas: two badges for running boosts and an
 * area where offer bubbles float. BuildBoostHud gives the AutoMerge component each badge's ring
 * and countdown, and the badges hold no logic of their own. BuildBubbles fills a
 * FloatingBoostController with the path, the timings and one template per boost. No bubble exists
 * until a template is run.
 */
#include "content/boost_hud.h"

#include <string>

#include "content/button_looks.h"
#include "content/progression_tuning.h"
#include "content/widget_kit.h"
#include "engine/core/world.h"
#include "engine/render/layers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/playground/auto_merge.h"
#include "game/playground/floating_boosts.h"

namespace content {

namespace {

const engine::Vector2 kBadgeSize{170, 170};
const engine::Vector2 kBubbleSize{170, 170};

// The bubbles' path in canvas units from the bottom-left corner: in from beyond the
// left edge, a gentle wave over the upper half of the field, out beyond the right edge.
constexpr engine::Vector2 kBubblePath[] = {{-90, 1040}, {110, 1130}, {290, 1050},  {470, 1140},
                                           {650, 1050}, {830, 1140}, {1000, 1050}, {1170, 1120}};

// A badge, hidden until its boost runs: a ring that empties with the time left, a countdown.
struct Badge {
  // Plain pointers that carry the widgets from BuildBadge to the AutoMerge fields; the struct is
  // gone once BuildBoostHud returns.
  engine::Image* ring;
  engine::Text* countdown;
};

// The badge hangs from the middle of the right edge, so y counts up from the screen's half height
// and the x of -105 moves it inward.
Badge BuildBadge(engine::World& world, engine::GameObject& canvas, const char* name, const char* caption, float y,
                 engine::Color color) {
  auto& back = AddImage(world, canvas, name, {{1, 0.5f}, {-105, y}, kBadgeSize}, kPanel);
  auto& ring =
      AddImage(world, back.gameObject(), std::string(name) + "Ring", {{0.5f, 0.5f}, {0, 0}, kBadgeSize}, color);
  // The radial fill is what allows the ring to show only part of a turn.
  ring.fillMethod = engine::FillMethod::Radial360;
  // Covers the middle of the coloured image so that only its rim is seen: (170 - 130) / 2 = 20
  // units on each side.
  AddImage(world, back.gameObject(), std::string(name) + "Inner", {{0.5f, 0.5f}, {0, 0}, {130, 130}}, kPanel);
  AddText(world, back.gameObject(), std::string(name) + "Caption", {{0.5f, 0.5f}, {0, 28}, {130, 46}}, caption,
          font::kSmall);
  // The countdown's parent is the badge: the auto-merge component shows and hides it.
  auto& countdown = AddText(world, back.gameObject(), std::string(name) + "Time", {{0.5f, 0.5f}, {0, -22}, {130, 46}},
                            "00:00", font::kSmall, kGoldText);
  // Hiding the back also hides the ring, the texts and the inner plate, which are its children.
  back.gameObject().SetActive(false);
  return {&ring, &countdown};
}

// The lambda copies its arguments, but name and caption are copied as pointers. The text they
// point to must live as long as the template, which holds for the string literals passed in
// BuildBubbles.
engine::ObjectTemplate BubbleTemplate(const char* name, const char* caption, bool tap, engine::Color color) {
  return {[=](engine::World& world) -> engine::GameObject& {
    engine::GameObject& bubble = world.CreateObject(name);
    bubble.SetLayer(engine::Layers::NameToLayer("UI"));
    auto& rect = bubble.AddComponent<engine::RectTransform>();
    // Both anchors sit in the bottom-left corner, the same origin the path points are measured
    // from, so a bubble and a marker at equal positions coincide.
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.sizeDelta = kBubbleSize;
    bubble.AddComponent<engine::Image>().color = color;
    bubble.AddComponent<engine::Button>();
    AddClickSound(world, bubble);
    AddText(world, bubble, "Caption", {{0.5f, 0.5f}, {0, 24}, {160, 60}}, caption, font::kCaption);
    AddText(world, bubble, "Video", {{0.5f, 0.5f}, {0, -34}, {160, 56}}, "\u25B6", font::kBody);
    // The flag tells the two boosts apart: false for the merge bubble, true for the speed bubble.
    bubble.AddComponent<AutoTapButton>().tap = tap;
    return bubble;
  }};
}

void BuildBubbles(engine::World& world, engine::GameObject& canvas) {
  // Made with no size, then stretched by its anchors over the whole canvas. That puts the area's
  // bottom-left corner on the canvas's, so the markers inside it can use the path's canvas units
  // unchanged.
  engine::GameObject& area = AddRect(world, canvas, "BoostBubbles", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
  auto& stretch = *area.GetComponent<engine::RectTransform>();
  stretch.anchorMin = {0, 0};
  stretch.anchorMax = {1, 1};
  auto& controller = area.AddComponent<FloatingBoostController>();
  int index = 0;
  for (engine::Vector2 point : kBubblePath) {
    // The markers are one unit in size and carry no image: only their positions matter. They enter
    // pos in the order of kBubblePath, from left to right.
    engine::GameObject& marker = AddRect(world, area, "BubblePath " + std::to_string(index++), {{0, 0}, point, {1, 1}});
    controller.pos.emplace_back(marker.GetComponent<engine::RectTransform>());
  }
  controller.timeAppearInterval = kProgressionTuning.timeAppearInterval;
  controller.floatingTime = kProgressionTuning.floatingTime;
  controller.merge = kProgressionTuning.firstBubbleIsMerge;
  controller.autoMerge = BubbleTemplate("AutoMergeBubble", "Merge", false, kMergeBoost);
  controller.autoSpeed = BubbleTemplate("AutoSpeedBubble", "Speed", true, kSpeedBoost);
  controller.mainUI = &canvas;
}

}  // namespace

// The badges are 700 - 515 = 185 units apart and 170 high, which leaves a gap of 15 between them.
void BuildBoostHud(engine::World& world, engine::GameObject& canvas, AutoMerge& autoMerge) {
  const Badge merge = BuildBadge(world, canvas, "MergeBadge", "Merge", 700, kMergeBoost);
  const Badge speed = BuildBadge(world, canvas, "SpeedBadge", "Speed", 515, kSpeedBoost);
  autoMerge.mergeText = merge.countdown;
  autoMerge.mergeImage = merge.ring;
  autoMerge.speedText = speed.countdown;
  autoMerge.speedImage = speed.ring;
  autoMerge.UIPlayground = &canvas;
  BuildBubbles(world, canvas);
}

}  // namespace content
