/*
 * Checks how a button shrinks under a press and grows back, and how an automatic scaler presses by
 * itself. Manual tests feed pointer events at pixel positions and read the transform's scale as
 * the world steps. Automatic tests put a recording AutoPressable on the same object and compare
 * its click times with the cooldown. The boost timer and the draggable flag, shared through the
 * scene, decide whether automatic presses may happen.
 */
#include "game/ui/button_scaler.h"

#include "game/ui/auto_pressable.h"
#include "widget_scene.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using ui_test::kStep;
using ui_test::WidgetScene;

// The button covers x from 100 to 300 and y from 100 to 200, which the edge cases below rely on.
constexpr Rect kButtonRect{100, 100, 200, 100};
constexpr Vector2 kInside{150, 150};
constexpr Vector2 kOutside{400, 600};
constexpr Vector3 kRestingScale{1, 1, 1};

// The free speed button's click, recorded with the game-clock time of each call.
class RecordingSpeedUp : public engine::Component, public AutoPressable {
 public:
  void OnClick() override { clicks.push_back(world().clock().time()); }
  std::vector<double> clicks;
};

class ButtunScalerTest : public ::testing::Test, protected WidgetScene {
 protected:
  ButtunScaler& AddScaler(const std::string& name, Rect pixels, bool isAuto = false) {
    // Each button gets its own counter, held by reference, so a manual click stays apart from the
    // calls that RecordingSpeedUp notes.
    int& clicks = clickCounts.emplace_back(0);
    engine::GameObject& object = AddButton(name, canvas, pixels, clicks);
    AddSound(object);
    ButtunScaler& scaler = object.AddComponent<ButtunScaler>();
    scaler.isAuto = isAuto;
    return scaler;
  }

  // An automatic scaler on the speed button with the speed boost running.
  ButtunScaler& AddAutoScaler(float cooldown) {
    ButtunScaler& scaler = AddScaler("SpeedUp", kButtonRect, true);
    scaler.cooldown = cooldown;
    // The pressable is added after the scaler but before the first step, because the scaler looks
    // for something to press when it starts.
    speedUp = &scaler.gameObject().AddComponent<RecordingSpeedUp>();
    boosts->speedTimer = 30;
    world.Step(kStep);  // starts
    return scaler;
  }

  static Vector3 ScaleOf(const ButtunScaler& scaler) { return scaler.transform().localScale(); }

  std::deque<int> clickCounts;  // stable addresses for the buttons' counters
  RecordingSpeedUp* speedUp = nullptr;
};

TEST_F(ButtunScalerTest, PressShrinksLinearlyToThePressedScaleAndAnyReleaseGrowsItBack) {
  ButtunScaler& scaler = AddScaler("Upgrade", kButtonRect);
  world.Step(kStep);
  ASSERT_EQ(scaler.originalScale, kRestingScale);

  PressAt(kInside);
  const double pressedAt = Now();
  while (Now() - pressedAt < scaler.scaleDuration) {
    // The expected scale is a straight line in time: halfway through the duration, x must lie
    // midway between 1 and the pressed scale.
    const auto fraction = static_cast<float>((Now() - pressedAt) / scaler.scaleDuration);
    EXPECT_NEAR(ScaleOf(scaler).x, 1 + (scaler.pressedScale.x - 1) * fraction, 1e-4f);
    world.Step(kStep);
  }
  EXPECT_EQ(ScaleOf(scaler), scaler.pressedScale);  // the exact target, not a near miss

  // Released far from the button, which the click rules would not count as a click.
  ReleaseAt(kOutside);
  world.Step(kStep);
  // One frame after the release the scale must be between the two ends, which rules out a jump
  // straight back.
  EXPECT_GT(ScaleOf(scaler).x, scaler.pressedScale.x);
  EXPECT_LT(ScaleOf(scaler).x, 1);
  RunFor(scaler.scaleDuration);
  EXPECT_EQ(ScaleOf(scaler), kRestingScale);
}

struct PressCase {
  std::string name;
  Vector2 point;
  bool interactable;
  bool shrinks;
};

class ButtunScalerPressTest : public ButtunScalerTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtunScalerPressTest, OnlyAPressInsideAnInteractableButtonShrinksIt) {
  const PressCase& c = GetParam();
  ButtunScaler& scaler = AddScaler("Upgrade", kButtonRect);
  scaler.gameObject().GetComponent<engine::Button>()->interactable = c.interactable;
  world.Step(kStep);

  PressAt(c.point);
  // Twice the duration leaves time for a full shrink, so a button still at its resting scale was
  // not merely slow.
  RunFor(2 * scaler.scaleDuration);
  EXPECT_EQ(ScaleOf(scaler), c.shrinks ? scaler.pressedScale : kRestingScale) << c.name;
}

// The rectangle includes its lower left corner but not its right edge: x = 300 is the first value
// outside.
INSTANTIATE_TEST_SUITE_P(Presses, ButtunScalerPressTest,
                         ::testing::Values(PressCase{"InsideInteractable", kInside, true, true},
                                           PressCase{"OnTheBottomLeftCorner", {100, 100}, true, true},
                                           PressCase{"JustPastTheRightEdge", {300, 150}, true, false},
                                           PressCase{"Outside", kOutside, true, false},
                                           PressCase{"InsideNotInteractable", kInside, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ButtunScalerTest, EveryPressedScalerGrowsBackOnOneRelease) {
  ButtunScaler& first = AddScaler("First", {0, 0, 540, 480});
  ButtunScaler& second = AddScaler("Second", {0, 0, 540, 480});  // under the same point
  world.Step(kStep);
  PressAt({270, 240});
  RunFor(2 * first.scaleDuration);
  ASSERT_EQ(ScaleOf(first), first.pressedScale);
  ASSERT_EQ(ScaleOf(second), second.pressedScale);

  // The release point lies above both rectangles, so neither button can depend on the pointer
  // still being over it.
  ReleaseAt({270, 900});
  RunFor(2 * first.scaleDuration);
  EXPECT_EQ(ScaleOf(first), kRestingScale);
  EXPECT_EQ(ScaleOf(second), kRestingScale);
}

TEST_F(ButtunScalerTest, ATapWithinOneFrameLeavesTheButtonAtRest) {
  ButtunScaler& scaler = AddScaler("Upgrade", kButtonRect);
  world.Step(kStep);
  // Both events go in without a step between them, so the scaler sees the press and the release in
  // the same frame and must not be left shrunk.
  world.input().PressPointer(kInside);
  world.input().ReleasePointer(kInside);
  RunFor(2 * scaler.scaleDuration);
  EXPECT_EQ(ScaleOf(scaler), kRestingScale);
}

TEST_F(ButtunScalerTest, HidingMidPressRestoresTheRestingScale) {
  ButtunScaler& scaler = AddScaler("Upgrade", kButtonRect);
  // Set before the first step, when the scaler takes its resting scale, so a version that restored
  // a fixed 1 would fail.
  scaler.gameObject().transform().SetLocalScale({2, 2, 2});
  world.Step(kStep);
  PressAt(kInside);
  world.Step(kStep);
  scaler.gameObject().SetActive(false);
  // Read straight after hiding, without a step: a hidden object gets no more updates, so the scale
  // has to be restored at that moment.
  EXPECT_EQ(ScaleOf(scaler), (Vector3{2, 2, 2}));
  scaler.gameObject().SetActive(true);
  // The pointer was not released, so this second also shows that the interrupted press does not
  // resume.
  RunFor(1);
  EXPECT_EQ(ScaleOf(scaler), (Vector3{2, 2, 2}));
}

TEST_F(ButtunScalerTest, AutomaticPressClicksOncePerCooldownWithPressLookAndSound) {
  constexpr float kCooldown = 0.5f;
  ButtunScaler& scaler = AddAutoScaler(kCooldown);
  const double startedAt = Now();
  bool sawPressed = false;
  while (Now() - startedAt < 3) {
    world.Step(kStep);
    // The shrunk state lasts only part of each cycle, so it is looked for on every frame instead
    // of at the end.
    sawPressed = sawPressed || ScaleOf(scaler) == scaler.pressedScale;
  }

  const std::vector<double>& clicks = speedUp->clicks;
  ASSERT_GE(clicks.size(), 2u);
  // "More than cooldown since the last": the first frame past it, never earlier.
  EXPECT_GT(clicks.front() - startedAt, kCooldown - kStep);
  for (size_t i = 1; i < clicks.size(); ++i) {
    // Clicks must be strictly more than the cooldown apart and at most one frame late, which keeps
    // lateness from building up over several presses.
    EXPECT_GT(clicks[i] - clicks[i - 1], kCooldown) << i;
    EXPECT_LE(clicks[i] - clicks[i - 1], kCooldown + kStep + 1e-6) << i;
  }
  EXPECT_TRUE(sawPressed);
  // The press sound must play once for each automatic click.
  EXPECT_EQ(Plays("SpeedUp"), static_cast<int>(clicks.size()));
  // The button's own click handlers are not what the automatic press runs.
  EXPECT_EQ(clickCounts.back(), 0);
}

TEST_F(ButtunScalerTest, AutomaticPressReleasesTwoTenthsOfASecondLater) {
  // A cooldown of 5 seconds keeps a second automatic press out of the stretch being watched.
  ButtunScaler& scaler = AddAutoScaler(5);
  while (speedUp->clicks.empty()) world.Step(kStep);
  const double pressedAt = speedUp->clicks.front();
  RunFor(scaler.scaleDuration + kStep);
  EXPECT_EQ(ScaleOf(scaler), scaler.pressedScale);
  // The small margin stops the loop before the frame on which the release is due, where rounding
  // could go either way.
  while (Now() - pressedAt < 0.2 - 1e-6) {
    EXPECT_EQ(ScaleOf(scaler), scaler.pressedScale);
    world.Step(kStep);
  }
  RunFor(scaler.scaleDuration + kStep);
  EXPECT_EQ(ScaleOf(scaler), kRestingScale);
}

TEST_F(ButtunScalerTest, AutomaticPressStopsWhenTheBoostEndsAndWaitsWhileDraggingIsBlocked) {
  constexpr float kCooldown = 0.25f;
  AddAutoScaler(kCooldown);
  RunFor(1);
  const size_t whileRunning = speedUp->clicks.size();
  ASSERT_GT(whileRunning, 0u);

  // A timer of zero means the boost is over, so 2 seconds, or eight cooldowns, must add no click.
  boosts->speedTimer = 0;
  RunFor(2);
  EXPECT_EQ(speedUp->clicks.size(), whileRunning);

  boosts->speedTimer = 30;
  values->draggable = false;  // a popup is open
  RunFor(2);
  EXPECT_EQ(speedUp->clicks.size(), whileRunning);

  values->draggable = true;
  world.Step(kStep);  // the cooldown has long passed: the press comes at once
  // Exactly one click is expected: the presses missed during the 4 seconds of waiting are dropped,
  // not made up for.
  EXPECT_EQ(speedUp->clicks.size(), whileRunning + 1);
}

struct IdleCase {
  std::string name;
  bool isAuto;
  float speedTimer;
  bool draggable;
};

class ButtunScalerIdleTest : public ButtunScalerTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(ButtunScalerIdleTest, NoAutomaticPress) {
  const IdleCase& c = GetParam();
  // The helper starts the scaler as automatic with the boost on, and the case's values replace
  // those settings afterwards, so they must be read while running and not only at the start.
  AddAutoScaler(0.1f).isAuto = c.isAuto;
  boosts->speedTimer = c.speedTimer;
  values->draggable = c.draggable;
  // Two seconds is twenty cooldowns, so a scaler that was merely waiting would have clicked by
  // now.
  RunFor(2);
  EXPECT_TRUE(speedUp->clicks.empty()) << c.name;
  EXPECT_EQ(Plays("SpeedUp"), 0);
}

// Each case breaks one condition and leaves the others met, so a failure points at the check that
// was lost. A negative timer counts as over, just like zero.
INSTANTIATE_TEST_SUITE_P(Conditions, ButtunScalerIdleTest,
                         ::testing::Values(IdleCase{"NotAutomatic", false, 30, true},
                                           IdleCase{"BoostOver", true, 0, true},
                                           IdleCase{"BoostOverdrawn", true, -0.5f, true},
                                           IdleCase{"DraggingBlocked", true, 30, false}),
                         [](const auto& info) { return info.param.name; });

TEST(ButtunScalerWithoutRecordTest, NoAutomaticPressBeforeTheCentralRecordExists) {
  WidgetScene scene(false);
  engine::GameObject& object = scene.world.CreateObject("SpeedUp", &scene.canvas);
  ButtunScaler& scaler = object.AddComponent<ButtunScaler>();
  scaler.isAuto = true;
  auto& speedUp = object.AddComponent<RecordingSpeedUp>();
  // The boost is running and a pressable is present, so the absent central record is the only
  // thing holding the press back.
  scene.world.CreateObject("AutoMerge").AddComponent<core_test::StandInBoosts>().speedTimer = 30;
  scene.RunFor(1);
  EXPECT_TRUE(speedUp.clicks.empty());
}

TEST_F(ButtunScalerTest, AnAutomaticScalerWithNothingToPressSaysSo) {
  // An automatic scaler on a plain button with no AutoPressable beside it; the message must name
  // the object and appear once.
  AddScaler("Lonely", kButtonRect, true);
  world.Step(kStep);
  EXPECT_EQ(LogCount("ButtunScaler on Lonely has nothing to press"), 1);
}

}  // namespace
