/*
 * Builds small object trees in code, lets the components on them run for fixed frames and reads
 * back the resulting transforms. The scenes are made without the game record, since the widgets
 * tested here need only transforms and, for the pulse, an animator. Settings are plain fields
 * written before the world is stepped, and results are read after it, because the components do
 * their work inside the step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/orbit.h"
#include "game/ui/pulse.h"
#include "game/ui/stack_layout.h"
#include "widget_scene.h"

namespace {

using ui_test::kStep;
using ui_test::WidgetScene;

struct OrbitCase {
  float angle;
  float parentTurn;
};

class OrbitCases : public ::testing::TestWithParam<OrbitCase> {};

TEST_P(OrbitCases, RidesTheCircleAtItsAngleFromTheParentsTurn) {
  WidgetScene scene(false);
  engine::GameObject& wheel = scene.world.CreateObject("Wheel");
  wheel.AddComponent<engine::RectTransform>();
  engine::GameObject& label = scene.world.CreateObject("Label", &wheel);
  label.AddComponent<engine::RectTransform>();
  auto& orbit = label.AddComponent<Orbit>();
  orbit.radius = 200;
  orbit.angle = GetParam().angle;
  wheel.transform().SetLocalEulerAngles({0, 0, GetParam().parentTurn});
  scene.world.Step(kStep);
  // The label's own angle and the parent's turn add up: {65, 25} gives 90 degrees, so it expects
  // about (0, 200), the same place as {90, 0}.
  const float radians = (GetParam().angle + GetParam().parentTurn) * 3.14159265f / 180;
  const engine::Vector2 at = label.GetComponent<engine::RectTransform>()->anchoredPosition;
  EXPECT_NEAR(at.x, 200 * std::cos(radians), 0.05);
  EXPECT_NEAR(at.y, 200 * std::sin(radians), 0.05);
  EXPECT_EQ(label.transform().localEulerAngles().z, 0) << "the label itself stays upright";
}

INSTANTIATE_TEST_SUITE_P(Turns, OrbitCases,
                         ::testing::Values(OrbitCase{90, 0}, OrbitCase{65, 25}, OrbitCase{-45, 160},
                                           OrbitCase{20, 300}));

TEST(StackLayout, PlacesChildrenFromTheStartEdgeAndGrowsToHoldThem) {
  WidgetScene scene(false);
  engine::GameObject& list = scene.world.CreateObject("List");
  list.AddComponent<engine::RectTransform>().sizeDelta = {300, 0};
  auto& layout = list.AddComponent<StackLayout>();
  layout.step = 100;
  layout.padding = 5;
  for (int i = 0; i < 3; ++i) scene.world.CreateObject("Row", &list).AddComponent<engine::RectTransform>();
  scene.world.Step(kStep);
  // Three steps of 100 plus a padding of 5 at both ends make 310; the width of 300 set above is
  // left alone.
  EXPECT_EQ(list.GetComponent<engine::RectTransform>()->sizeDelta, (engine::Vector2{300, 310}));
  for (int i = 0; i < 3; ++i) {
    const auto* rect = list.GetChild(i)->GetComponent<engine::RectTransform>();
    // The anchor is the middle of the top edge, so rows lie at negative y. Their centres are half
    // a step into each slot: -55, -155 and -255.
    EXPECT_EQ(rect->anchorMin, (engine::Vector2{0.5f, 1}));
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{0, -(5 + 100 * (i + 0.5f))}));
  }
  // A row added later joins at the end.
  scene.world.CreateObject("Row", &list).AddComponent<engine::RectTransform>();
  scene.world.Step(kStep);
  EXPECT_EQ(list.GetComponent<engine::RectTransform>()->sizeDelta.y, 410);
  EXPECT_EQ(list.GetChild(3)->GetComponent<engine::RectTransform>()->anchoredPosition.y, -355);
}

TEST(StackLayout, HorizontalRunsLeftToRight) {
  WidgetScene scene(false);
  engine::GameObject& row = scene.world.CreateObject("Row");
  row.AddComponent<engine::RectTransform>();
  auto& layout = row.AddComponent<StackLayout>();
  layout.vertical = false;
  layout.step = 50;
  for (int i = 0; i < 2; ++i) scene.world.CreateObject("Cell", &row).AddComponent<engine::RectTransform>();
  scene.world.Step(kStep);
  // Two steps of 50, with the padding left at its default. The second cell's centre is at 50 * 1.5
  // = 75.
  EXPECT_EQ(row.GetComponent<engine::RectTransform>()->sizeDelta.x, 100);
  EXPECT_EQ(row.GetChild(1)->GetComponent<engine::RectTransform>()->anchoredPosition, (engine::Vector2{75, 0}));
}

std::shared_ptr<const engine::AnimatorController> OneSecondLoop() {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorState beat;
  beat.name = "Beat";
  beat.clip.length = 1;
  beat.clip.looping = true;
  controller->states.push_back(beat);
  return controller;
}

TEST(Pulse, SwellsOncePerLoopWhileItsAnimatorIsOn) {
  WidgetScene scene(false);
  engine::GameObject& button = scene.world.CreateObject("Button");
  auto& animator = button.AddComponent<engine::Animator>();
  animator.controller = OneSecondLoop();
  button.AddComponent<Pulse>().amount = 0.1f;
  float largest = 1;
  for (int frame = 0; frame < 60; ++frame) {
    scene.world.Step(kStep);
    // The peak is sampled once a frame and may fall between two frames, hence the tolerance around
    // 1 + 0.1.
    largest = std::max(largest, button.transform().localScale().x);
  }
  EXPECT_NEAR(largest, 1.1f, 0.002);
  animator.SetEnabled(false);
  // The pulse may have stopped in mid-swell, so the scale is put back by hand. The exact
  // comparison below then fails if anything still writes to it.
  button.transform().SetLocalScale({1, 1, 1});
  for (int frame = 0; frame < 30; ++frame) scene.world.Step(kStep);
  EXPECT_EQ(button.transform().localScale(), (engine::Vector3{1, 1, 1}));
}

}  // namespace
