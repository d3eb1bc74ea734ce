/*
 * Runs small layout components on live objects and compares the resulting transforms with values
 * worked out by hand. The spin tests derive the expected rotation from the elapsed game time, the
 * size tests change a target's width and look for the follower's answer one frame later, and the
 * constraint tests move a parent and check what the child keeps. In the last two groups the input
 * changes more than once, so a component that acted only at its start would fail.
 */
#include "engine/base/math.h"
#include "engine/near_vector.h"
#include "game/ui/constraints.h"
#include "game/ui/set_size.h"
#include "game/ui/spin.h"
#include "widget_scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vector3;
using engine::testing::ExpectNear;
using engine::testing::ExpectSameRotation;
using ui_test::kStep;
using ui_test::WidgetScene;

class LayoutEffectsTest : public ::testing::Test, protected WidgetScene {
 protected:
  LayoutEffectsTest() : WidgetScene(false) {}
};

TEST_F(LayoutEffectsTest, SpinTurnsAboutTheOwnZAndSpinYAboutTheOwnY) {
  engine::GameObject& ray = world.CreateObject("Rays");
  ray.transform().SetLocalEulerAngles({0, 90, 0});  // own z is not the world's z
  ray.AddComponent<Spin>().speed = 45;
  engine::GameObject& stand = world.CreateObject("Stand");
  stand.transform().SetLocalEulerAngles({90, 0, 0});
  stand.AddComponent<SpinY>().speed = -30;

  const double from = Now();
  RunFor(1);
  // Measured rather than taken as 1, so the expected angle fits the frames that really ran.
  const auto seconds = static_cast<float>(Now() - from);
  // Multiplying the turn on the right applies it about the object's own axes. With the factors
  // swapped it would be a turn about the world's axis, and the tilted starting rotations make the
  // two results differ.
  const engine::Quaternion expectedRay =
      engine::Quaternion::Euler({0, 90, 0}) * engine::Quaternion::Euler({0, 0, 45 * seconds});
  const engine::Quaternion expectedStand =
      engine::Quaternion::Euler({90, 0, 0}) * engine::Quaternion::Euler({0, -30 * seconds, 0});
  ExpectSameRotation(ray.transform().rotation(), expectedRay, 1e-3f);
  ExpectSameRotation(stand.transform().rotation(), expectedStand, 1e-3f);
}

TEST_F(LayoutEffectsTest, SpinStandsStillWhileTheGameClockIsPaused) {
  engine::GameObject& ray = world.CreateObject("Rays");
  ray.AddComponent<Spin>().speed = 45;
  // Zero scale stops the game clock, so a turn based on game time must stay at nothing.
  world.clock().SetTimeScale(0);
  RunFor(1);
  ExpectSameRotation(ray.transform().rotation(), engine::Quaternion{}, 1e-6f);
}

struct SizeCase {
  std::string name;
  bool stretched;  // own anchors span the parent's width
};

class SetSizeTest : public ::testing::TestWithParam<SizeCase>, protected WidgetScene {
 protected:
  SetSizeTest() : WidgetScene(false) {}
};

TEST_P(SetSizeTest, OwnWidthFollowsTheTargetPlusFiftyAndTheHeightStays) {
  engine::GameObject& panel = AddRect("Panel", canvas, {20, 20, 300, 200});
  engine::GameObject& label = AddRect("Label", panel, {10, 10, 120, 40});
  engine::GameObject& back = AddRect("Back", panel, {0, 0, 80, 60});
  auto& backRect = *back.GetComponent<engine::RectTransform>();
  if (GetParam().stretched) {
    // With the anchors apart, the parent's width of 300 is part of this rect's own width. The
    // component therefore cannot simply store the wanted width in sizeDelta.
    backRect.anchorMin.x = 0;
    backRect.anchorMax.x = 1;
  }
  // Read after the anchors are set and before the component is added, as the height that has to
  // survive.
  const float height = backRect.size().y;
  back.AddComponent<SetSize>().t = label.GetComponent<engine::RectTransform>();

  auto& labelRect = *label.GetComponent<engine::RectTransform>();
  // The expected widths are 170, 310 and 65, so the follower has to shrink as well as grow and may
  // become wider than the panel.
  for (float labelWidth : {120.0f, 260.0f, 15.0f}) {
    labelRect.sizeDelta.x = labelWidth;
    world.Step(kStep);
    EXPECT_NEAR(backRect.size().x, labelWidth + 50, 1e-3f) << GetParam().name;
    EXPECT_NEAR(back.GetComponent<engine::RectTransform>()->screenRect().width, labelWidth + 50, 1e-3f);
    EXPECT_EQ(backRect.size().y, height);
  }
}

INSTANTIATE_TEST_SUITE_P(Anchors, SetSizeTest, ::testing::Values(SizeCase{"Fixed", false}, SizeCase{"Stretched", true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LayoutEffectsTest, ConstraintHoldsTheWorldOriginWhateverTheParentDoes) {
  engine::GameObject& parent = world.CreateObject("Arena");
  engine::GameObject& marker = world.CreateObject("Marker", &parent);
  marker.transform().SetLocalPosition({1, 1, 1});
  marker.AddComponent<Constraint>();
  // Without the constraint, the first parent position would carry the marker to 6, 7, 8. It has to
  // return to the origin after each move.
  for (Vector3 at : {Vector3{5, 6, 7}, Vector3{-3, 0, 2}}) {
    parent.transform().SetPosition(at);
    world.Step(kStep);
    ExpectNear(marker.transform().position(), Vector3{}, 1e-5f);
  }
}

TEST_F(LayoutEffectsTest, ContraintCenterFollowsOnlyTheParentsWorldX) {
  engine::GameObject& parent = world.CreateObject("Row");
  parent.transform().SetLocalEulerAngles({0, 0, 30});  // local x is not world x
  engine::GameObject& label = world.CreateObject("Label", &parent);
  label.transform().SetPosition({1, 2, 3});
  label.AddComponent<CóntraintCenter>();
  for (Vector3 at : {Vector3{5, 6, 7}, Vector3{-4, 1, 0}}) {
    parent.transform().SetPosition(at);
    // Taken after the parent has moved and carried the label along, but before the component runs.
    // The label's y and z must stay as carried, and only x is replaced by the parent's. Because of
    // the parent's tilt, a change to local x alone would shift world y too.
    const Vector3 before = label.transform().position();
    world.Step(kStep);
    ExpectNear(label.transform().position(), (Vector3{at.x, before.y, before.z}), 1e-4f);
  }
}

TEST_F(LayoutEffectsTest, ContraintCenterWithoutAParentStaysPut) {
  engine::GameObject& label = world.CreateObject("Label");
  label.transform().SetPosition({1, 2, 3});
  // There is no parent to take an x from, so the component must leave the position alone.
  label.AddComponent<CóntraintCenter>();
  world.Step(kStep);
  ExpectNear(label.transform().position(), (Vector3{1, 2, 3}), 1e-6f);
}

}  // namespace
