/*
 * Checks two components that control a popup's animator each time the popup is shown.
 * DelayAnimation lets the animator run for one frame, switches it off for a set time and then on
 * again, and a new showing restarts that hold. UIResetAnim puts the animator into its default
 * state. The tests watch the animator's enabled flag or state name from outside, step by step.
 */
#include "game/ui/animator_effects.h"

#include "widget_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using ui_test::kStep;
using ui_test::WidgetScene;

// A popup's entrance that leads into the resting pose.
std::shared_ptr<const engine::AnimatorController> PopupController() {
  engine::AnimatorController controller;
  controller.states = {{"Intro", {0.5f, false}}, {"Default State", {1, true}}};
  controller.transitions = {{"Intro", "Default State", {}, 1.0f}};
  // The entry state differs from the default one, so finding Default State a single step after
  // showing proves that the reset happened.
  controller.entryState = "Intro";
  return std::make_shared<const engine::AnimatorController>(controller);
}

class DelayAnimationTest : public ::testing::Test, protected WidgetScene {
 protected:
  DelayAnimationTest() : WidgetScene(false) {
    popup = &world.CreateObject("Popup");
    animator = &popup->AddComponent<engine::Animator>(PopupController());
    delay = &popup->AddComponent<DelayAnimation>();
    delay->time = kHold;
  }

  struct Hold {
    double off;
    double on;
  };

  // Steps until the animator has been switched off and on again; the times it happened.
  Hold WatchHold() {
    std::optional<double> off;
    // The frame limit turns an animator that stays off into a failure instead of an endless loop.
    for (int frame = 0; frame < 600; ++frame) {
      world.Step(kStep);
      if (!off && !animator->enabled()) off = Now();
      // Being on counts only after an off has been seen, because the animator is also on in the
      // first frame.
      if (off && animator->enabled()) return {*off, Now()};
    }
    ADD_FAILURE() << "the animator never came back";
    return {};
  }

  static constexpr float kHold = 0.5f;
  engine::GameObject* popup = nullptr;
  engine::Animator* animator = nullptr;
  DelayAnimation* delay = nullptr;
};

TEST_F(DelayAnimationTest, SwitchesTheAnimatorOffOnTheNextFrameAndOnAgainAfterTheDelay) {
  EXPECT_EQ(delay->animator.get(), animator);
  const double enabledAt = Now();
  const Hold hold = WatchHold();
  EXPECT_NEAR(hold.off - enabledAt, kStep, 1e-6);
  EXPECT_GE(hold.on - hold.off, kHold - 1e-6);
  // The countdown is checked once per frame, so the return may come up to one frame late but not
  // early.
  EXPECT_LT(hold.on - hold.off, kHold + kStep);
}

TEST_F(DelayAnimationTest, EveryShowingHoldsTheAnimationBackAgain) {
  WatchHold();
  RunFor(1);
  popup->SetActive(false);
  popup->SetActive(true);
  const double shownAt = Now();
  const Hold hold = WatchHold();
  EXPECT_NEAR(hold.off - shownAt, kStep, 1e-6);
  EXPECT_GE(hold.on - hold.off, kHold - 1e-6);
}

TEST_F(DelayAnimationTest, HiddenDuringTheHoldItStillComesBackAfterTheNextShowing) {
  world.Step(kStep);
  ASSERT_FALSE(animator->enabled());
  popup->SetActive(false);
  // One second is longer than the half-second hold, so the hidden popup passes the moment when the
  // animator would have come back.
  RunFor(1);
  popup->SetActive(true);
  const Hold hold = WatchHold();
  EXPECT_GE(hold.on - hold.off, kHold - 1e-6);
  EXPECT_TRUE(animator->enabled());
}

TEST_F(DelayAnimationTest, ReEnablingOnlyTheComponentRestartsTheHold) {
  world.Step(kStep);
  RunFor(kHold / 2);
  delay->SetEnabled(false);
  delay->SetEnabled(true);
  const Hold hold = WatchHold();
  // The first countdown would have switched it on within half the hold.
  EXPECT_GE(hold.on - hold.off, kHold - 1e-6);
}

TEST(UIResetAnimTest, EveryShowingStartsFromTheDefaultState) {
  WidgetScene scene(false);
  engine::GameObject& popup = scene.world.CreateObject("Popup");
  // Hidden before the components are added, so the first showing goes through activation just as
  // the second does.
  popup.SetActive(false);
  auto& animator = popup.AddComponent<engine::Animator>(PopupController());
  popup.AddComponent<UIResetAnim>();
  for (int showing = 0; showing < 2; ++showing) {
    popup.SetActive(true);
    scene.world.Step(kStep);
    EXPECT_EQ(animator.currentStateName(), "Default State") << showing;
    popup.SetActive(false);
  }
}

}  // namespace
