/*
 * Records the path of an object that bobs up and down and checks its height, timing and easing.
 * The fixture notes the resting place and then adds UpDown with a known duration and amount.
 * Record steps the world and samples the height after each frame, and BobStarts turns those
 * samples into the times when the object left its rest. Further tests interfere with a second
 * tween, a sideways push or reduced motion, and the last one uses an object without a rect.
 */
#include "game/ui/up_down.h"

#include "engine/time/motion_preference.h"
#include "engine/time/tween.h"
#include "widget_scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ui_test::kStep;
using ui_test::WidgetScene;

constexpr float kDuration = 0.5f;
constexpr float kAmount = 30;
// A finished bob is followed by the next only when the component looks again, so up to 0.125 s of
// rest can lie between two bobs.
constexpr float kCheckInterval = kDuration / 4;
constexpr float kTolerance = 1e-3f;

struct Sample {
  double time;
  float height;
};

class UpDownTest : public ::testing::Test, protected WidgetScene {
 protected:
  UpDownTest() : WidgetScene(false) {
    badge = &AddImage("Badge", canvas, {100, 400, 80, 80});
    rect = badge->GetComponent<engine::RectTransform>();
    // The resting values are read before UpDown is added, while nothing can have moved the badge.
    restingHeight = rect->screenPosition().y;
    restingAnchored = rect->anchoredPosition;
    auto& upDown = badge->AddComponent<UpDown>();
    upDown.duration = kDuration;
    upDown.amount = kAmount;
  }

  // Samples are taken after each step, so the place before the first frame is not in the list. The
  // clock runs on between calls, and a second recording continues where the first stopped.
  std::vector<Sample> Record(float seconds) {
    std::vector<Sample> samples;
    const double from = Now();
    while (Now() - from < seconds) {
      world.Step(kStep);
      samples.push_back({Now(), rect->screenPosition().y});
    }
    return samples;
  }

  // The times at which a bob left the resting height.
  std::vector<double> BobStarts(const std::vector<Sample>& samples) const {
    std::vector<double> starts;
    for (size_t i = 1; i < samples.size(); ++i) {
      // A start needs a resting sample directly before a raised one. A bob already under way at
      // the first sample is therefore not counted, and the time reported is that of the last frame
      // at rest.
      const bool wasResting = samples[i - 1].height < restingHeight + kTolerance;
      if (wasResting && samples[i].height > restingHeight + kTolerance) {
        starts.push_back(samples[i - 1].time);
      }
    }
    return starts;
  }

  engine::GameObject* badge = nullptr;
  engine::RectTransform* rect = nullptr;
  float restingHeight = 0;
  engine::Vector2 restingAnchored;
};

TEST_F(UpDownTest, RisesByTheAmountAndSinksBackEachWithinTheDurationThenStartsOver) {
  // A cycle takes between 1 and about 1.13 seconds, so four seconds hold at least three starts
  // even if the first one is missed.
  const std::vector<Sample> samples = Record(4);
  float highest = restingHeight;
  for (const Sample& sample : samples) {
    EXPECT_GE(sample.height, restingHeight - kTolerance) << sample.time;
    EXPECT_LE(sample.height, restingHeight + kAmount + kTolerance) << sample.time;
    highest = std::max(highest, sample.height);
  }
  EXPECT_NEAR(highest, restingHeight + kAmount, kTolerance);

  // Up and down take two durations; the next quarter-duration check starts the next.
  const std::vector<double> starts = BobStarts(samples);
  ASSERT_GE(starts.size(), 3u);
  for (size_t i = 1; i < starts.size(); ++i) {
    const double gap = starts[i] - starts[i - 1];
    // With a duration of 0.5 the gap lies between 1 and 1.125 seconds, plus two frames for the
    // steps at which the end and the next start are noticed.
    EXPECT_GE(gap, 2 * kDuration - kTolerance) << i;
    EXPECT_LE(gap, 2 * kDuration + kCheckInterval + 2 * kStep) << i;
  }
  EXPECT_NEAR(rect->anchoredPosition.x, restingAnchored.x, kTolerance);
}

TEST_F(UpDownTest, TheRiseEasesOutQuadratically) {
  // The first bob starts in Start, on the first frame.
  world.Step(kStep);
  const double startedAt = Now();
  while (Now() - startedAt < kDuration / 4) world.Step(kStep);
  // Taken from the clock because whole frames overshoot a quarter of the duration a little.
  const double t = (Now() - startedAt) / kDuration;
  const float risen = rect->screenPosition().y - restingHeight;
  // Ease-out quad: 1 - (1 - t)^2 of the way, well ahead of the linear t.
  EXPECT_NEAR(risen, kAmount * (1 - (1 - t) * (1 - t)), 1e-2f);
  // At t = 0.25 the easing gives 1 - 0.75 * 0.75 = 0.4375, or about 13.1 units. A linear rise
  // would give 7.5, and one and a half times that is 11.25.
  EXPECT_GT(risen, kAmount * t * 1.5f);
}

TEST_F(UpDownTest, AnotherTweenOfTheObjectHoldsTheNextBobBack) {
  Record(2 * kDuration + kCheckInterval + 2 * kStep);  // one bob done, the next begun
  float value = 0;
  // This tween belongs to the badge but changes only a local number. What holds the bob back is
  // its presence on the object, not a movement.
  engine::Tween slide = world.Service<engine::Tweens>().To(
      engine::Ref<engine::GameObject>(badge), [&] { return value; }, [&](float v) { value = v; }, 1, 10);
  const std::vector<Sample> samples = Record(3);
  // The bob that was under way may still finish. It is not counted, because the recording begins
  // with the badge already raised.
  EXPECT_TRUE(BobStarts(samples).empty());
  slide.Kill();
  EXPECT_FALSE(BobStarts(Record(2)).empty());
}

TEST_F(UpDownTest, EachBobStartsFromTheRememberedRestingPlace) {
  world.Step(kStep);
  rect->anchoredPosition.x += 100;  // knocked aside mid-bob
  // The running bob must leave the push in place, which shows that it drives the height and not
  // the whole position.
  world.Step(kStep);
  EXPECT_NEAR(rect->anchoredPosition.x, restingAnchored.x + 100, kTolerance);
  // Long enough for the current bob to end and the next to begin, which puts the badge back at its
  // remembered x.
  Record(2 * kDuration + kCheckInterval + 2 * kStep);
  EXPECT_NEAR(rect->anchoredPosition.x, restingAnchored.x, kTolerance);
}

TEST_F(UpDownTest, WithMotionReducedItRestsAndBobsAgainOnceMotionIsFull) {
  auto& motion = world.Service<engine::MotionPreference>();
  motion.reduced = true;
  const std::vector<Sample> resting = Record(2);
  EXPECT_TRUE(BobStarts(resting).empty());
  EXPECT_NEAR(resting.back().height, restingHeight, kTolerance);
  // The component has to read the preference again while it runs, as it is not restarted here.
  motion.reduced = false;
  EXPECT_FALSE(BobStarts(Record(1)).empty());
}

TEST(UpDownWorldTest, AnObjectWithoutARectBobsInWorldHeight) {
  WidgetScene scene(false);
  engine::GameObject& bubble = scene.world.CreateObject("Bubble");
  bubble.transform().SetPosition({1, 2, 3});
  auto& upDown = bubble.AddComponent<UpDown>();
  upDown.amount = 0.5f;
  // Begins at the object's starting height of 2, so a rise of 0.5 must bring it to 2.5. The exact
  // checks on x and z in the loop show that only the height changes.
  float highest = 2;
  for (int frame = 0; frame < 120; ++frame) {
    scene.world.Step(kStep);
    highest = std::max(highest, bubble.transform().position().y);
    EXPECT_EQ(bubble.transform().position().x, 1);
    EXPECT_EQ(bubble.transform().position().z, 3);
  }
  EXPECT_NEAR(highest, 2.5f, kTolerance);
}

}  // namespace
