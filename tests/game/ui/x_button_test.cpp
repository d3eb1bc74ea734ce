/*
 * Taps the close button of a popup and follows what comes after: the "TurnOff" trigger, the
 * disabled button and, after a delay, the hidden panel. The fixture builds the popup, and the
 * tests drive it with taps at fixed points and stepped frames. They observe it through the
 * animator's state, the active flags and the "Click!" lines in the log.
 */
#include "game/ui/x_button.h"

#include "engine/animation/animator.h"
#include "widget_scene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ui_test::kStep;
using ui_test::WidgetScene;

// Inside the close image, whose corner counts from the panel's: x runs from 40 + 400 = 440 to 520,
// y from 200 + 640 = 840 to 920.
constexpr engine::Vector2 kClosePoint{460, 860};
// Both the length of the closing clip and the wait the tests expect before the panel is hidden.
constexpr float kCloseDelay = 0.8f;

// An open popup: its canvas, the panel (child 0) animated by "TurnOff", and the close
// button on the panel.
class XButtonTest : public ::testing::Test, protected WidgetScene {
 protected:
  XButtonTest() : WidgetScene(false) {
    popupCanvas = &AddCanvas("PopupCanvas", 5);
    panel = &AddImage("Panel", *popupCanvas, {40, 200, 460, 700});
    engine::AnimatorController controller;
    controller.parameters = {{"TurnOff", engine::ParameterType::Trigger}};
    controller.states = {{"Open", {1, true}}, {"Closing", {kCloseDelay, false}}};
    controller.transitions = {{"Open", "Closing", {{"TurnOff", engine::ConditionMode::TriggerSet}}}};
    animator = &panel->AddComponent<engine::Animator>(std::make_shared<const engine::AnimatorController>(controller));
    closeObject = &AddImage("Close", *panel, {400, 640, 80, 80});
    closeButton = &closeObject->AddComponent<engine::Button>();
    close = &closeObject->AddComponent<XButton>();
    close->parentCanvas = popupCanvas;
    close->parentPopUp = panel;
    // The references are set before this first frame, so they are in place once the button's
    // component runs.
    world.Step(kStep);
  }

  engine::GameObject* popupCanvas = nullptr;
  engine::GameObject* panel = nullptr;
  engine::Animator* animator = nullptr;
  engine::GameObject* closeObject = nullptr;
  engine::Button* closeButton = nullptr;
  XButton* close = nullptr;
};

TEST_F(XButtonTest, ClickPlaysTurnOffAndHidesThePanelEightTenthsOfASecondLater) {
  Tap(kClosePoint);
  const double clickedAt = Now();
  EXPECT_EQ(LogCount("Click!"), 1);
  EXPECT_EQ(animator->currentStateName(), "Closing");
  EXPECT_FALSE(closeButton->enabled());
  // Checks every frame before the deadline. The small margin keeps rounding in the summed frame
  // times from asking for one frame too many.
  while (Now() - clickedAt < kCloseDelay - 1e-6) {
    ASSERT_TRUE(panel->activeSelf()) << Now() - clickedAt;
    world.Step(kStep);
  }
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(popupCanvas->activeSelf());
}

TEST_F(XButtonTest, ASecondTapBeforeThePanelGoesDoesNothing) {
  Tap(kClosePoint);
  RunFor(0.3f);
  Tap(kClosePoint);
  // 1.1 seconds after the first tap, so the first close has run out by now.
  RunFor(kCloseDelay);
  EXPECT_EQ(LogCount("Click!"), 1);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(XButtonTest, ReopenedPopupCanBeClosedAgain) {
  Tap(kClosePoint);
  RunFor(kCloseDelay + kStep);
  ASSERT_FALSE(panel->activeSelf());
  panel->SetActive(true);
  EXPECT_TRUE(closeButton->enabled());
  Tap(kClosePoint);
  RunFor(kCloseDelay + kStep);
  EXPECT_EQ(LogCount("Click!"), 2);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(XButtonTest, TheClosingPanelLetsTheNextTapThroughToTheScreenBelow) {
  int belowClicks = 0;
  AddButton("Below", canvas, {100, 300, 200, 100}, belowClicks);  // under the panel
  const engine::Vector2 belowPoint{200, 350};
  Tap(belowPoint);
  ASSERT_EQ(belowClicks, 0) << "the open panel covers it";

  Tap(kClosePoint);
  // No frames are run between the two taps, so the panel has to stop catching taps at the click,
  // not when it is hidden.
  Tap(belowPoint);
  EXPECT_EQ(belowClicks, 1) << "at once after the close, while the panel still plays its closing look";
  EXPECT_TRUE(panel->activeSelf());

  RunFor(kCloseDelay);
  panel->SetActive(true);
  Tap(belowPoint);
  EXPECT_EQ(belowClicks, 1) << "shown again, the panel covers it again";
}

TEST_F(XButtonTest, APopupShownAgainWhileItClosesOpensAfreshAndStays) {
  int belowClicks = 0;
  AddButton("Below", canvas, {100, 300, 200, 100}, belowClicks);  // under the panel
  Tap(kClosePoint);
  RunFor(0.3f);
  ShowPopup(*panel);
  // Runs past the moment when the first close would have hidden the panel.
  RunFor(kCloseDelay + kStep);
  EXPECT_TRUE(panel->activeSelf()) << "the earlier close is dropped";
  EXPECT_TRUE(closeButton->enabled());
  Tap({200, 350});
  EXPECT_EQ(belowClicks, 0) << "it covers the screen below again";
  Tap(kClosePoint);
  RunFor(kCloseDelay + kStep);
  EXPECT_FALSE(panel->activeSelf()) << "and closes as a new one does";
}

TEST_F(XButtonTest, ThePanelGoesEvenWhenTheCloseButtonIsHiddenMeanwhile) {
  Tap(kClosePoint);
  closeObject->SetActive(false);  // as a closing animation may do
  RunFor(kCloseDelay + kStep);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(XButtonTest, WithoutAnAnimatedPopupItOnlyHidesThePanel) {
  close->parentPopUp = nullptr;
  Tap(kClosePoint);
  // Without the popup reference no trigger is set, yet the panel still has to be found and hidden.
  EXPECT_EQ(animator->currentStateName(), "Open");
  RunFor(kCloseDelay + kStep);
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
