/*
 * Checks that the free-spin badge and the button's pulse follow freespinTimer. SpinNotify sits on
 * the badge, a child of the button, and switches its own Image and the parent's Animator within
 * one frame.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "game/bonus/spin_buttons.h"
#include "game/core/playground_fixture.h"

namespace {

using core_test::kStep;

TEST(SpinNotify, TheBadgeAndThePulseShowOnlyWhileAFreeSpinIsReady) {
  core_test::Playground scene;
  scene.Build();
  engine::GameObject& button = scene.world.CreateObject("WheelButton");
  auto& pulse = button.AddComponent<engine::Animator>();
  engine::GameObject& badge = scene.world.CreateObject("Badge", &button);
  auto& image = badge.AddComponent<engine::Image>();
  badge.AddComponent<SpinNotify>();
  scene.world.Step(kStep);
  EXPECT_TRUE(image.enabled());  // a new game's free spin is ready
  EXPECT_TRUE(pulse.enabled());

  button.transform().SetLocalScale({1.07f, 1.07f, 1});  // caught mid-pulse
  scene.values->freespinTimer = 300;
  scene.world.Step(kStep);
  EXPECT_FALSE(image.enabled());
  EXPECT_FALSE(pulse.enabled());
  // A pulse stopped halfway would leave the button at 1.07, so its scale must return to 1.
  EXPECT_EQ(button.transform().localScale(), (engine::Vector3{1, 1, 1}));

  // Outlasts the 300 seconds set above.
  core_test::RunFor(scene.world, 301);
  EXPECT_TRUE(image.enabled());
  EXPECT_TRUE(pulse.enabled());
}

}  // namespace
