/*
 * Checks that a badge's opacity pulses as a triangle wave on the game clock while its colour stays
 * put. Each test adds an image with a Blink, steps the world and compares the alpha with a formula
 * written independently here, or with the value before a pause or a new showing.
 */
#include "game/ui/blink.h"

#include "widget_scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ui_test::kStep;
using ui_test::WidgetScene;

constexpr engine::Color kTint{0.2f, 0.4f, 0.6f, 1};

class BlinkTest : public ::testing::Test, protected WidgetScene {
 protected:
  BlinkTest() : WidgetScene(false) {}

  Blink& AddBlink(float blinkDuration) {
    engine::GameObject& object = AddImage("Badge", canvas, {10, 10, 50, 50});
    // The member follows the newest badge, so a test that adds several looks at the last one.
    image = object.GetComponent<engine::Image>();
    image->color = kTint;
    Blink& blink = object.AddComponent<Blink>();
    blink.blinkDuration = blinkDuration;
    return blink;
  }

  // Half a period up from 0 to 1, half a period down, as the badge is meant to pulse.
  static float ExpectedAlpha(double seconds, float period) {
    // With a period of 0.4, 0.1 seconds is phase 0.25 and gives 0.5 going up; 0.3 seconds is phase
    // 0.75 and gives 0.5 coming down.
    const double phase = std::fmod(seconds, period) / period;
    return static_cast<float>(phase < 0.5 ? 2 * phase : 2 - 2 * phase);
  }

  engine::Image* image = nullptr;
};

TEST_F(BlinkTest, AlphaRisesAndFallsLinearlyOverEachPeriodAndTheTintStays) {
  for (float period : {1.0f, 0.4f, 2.5f}) {
    Blink& blink = AddBlink(period);
    const double enabledAt = Now();
    // The tint was set with full alpha, so a zero here shows that the blink takes over at once,
    // before any step.
    EXPECT_EQ(image->color.a, 0);
    float highest = 0;
    while (Now() - enabledAt < 3 * period) {
      world.Step(kStep);
      const double seconds = Now() - enabledAt;
      ASSERT_NEAR(image->color.a, ExpectedAlpha(seconds, period), 1e-4f) << period << " at " << seconds;
      EXPECT_EQ(image->color.r, kTint.r);
      EXPECT_EQ(image->color.g, kTint.g);
      EXPECT_EQ(image->color.b, kTint.b);
      highest = std::max(highest, image->color.a);
    }
    // One frame from the peak at most.
    EXPECT_GT(highest, 1 - 2 * kStep / period - 1e-4f);
    blink.gameObject().SetActive(false);
  }
}

TEST_F(BlinkTest, ShowingItAgainStartsFromTransparent) {
  Blink& blink = AddBlink(1);
  RunFor(0.4f);
  ASSERT_GT(image->color.a, 0.5f);
  blink.gameObject().SetActive(false);
  RunFor(0.3f);
  blink.gameObject().SetActive(true);
  EXPECT_EQ(image->color.a, 0);
  world.Step(kStep);
  // One frame into a period of 1 second the alpha is twice the step. A pulse that had resumed from
  // 0.4 seconds would be near its peak.
  EXPECT_NEAR(image->color.a, 2 * kStep, 1e-4f);
}

TEST_F(BlinkTest, StandsStillWhileTheGameClockIsPaused) {
  AddBlink(1);
  RunFor(0.2f);
  const float alpha = image->color.a;
  world.clock().SetTimeScale(0);
  RunFor(0.5f);
  EXPECT_EQ(image->color.a, alpha);
}

}  // namespace
