/*
 * Tests tweens by writing floats and positions over a stepped world and checking the values,
 * completion callbacks and handles after chosen frames. The fixture gives most tests one target
 * object and one float; a tween reads the float through a getter, writes it through a setter that
 * also counts, and is bound to the target, whose destruction ends it. The service moves tweens on
 * when the world steps, so a test creates a tween, sets its options on the returned handle and
 * then runs frames. The last tests add the motion preference, which shortens tweens that do not
 * ask to keep their duration.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/world.h"
#include "engine/time/motion_preference.h"
#include "engine/time/tween.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// A world with one target object and a plain float that tweens write through setters.
class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { world.log().SetEcho(false); }

  // The returned handle takes further options, such as OnComplete or KeepDuration, and can be
  // dropped: the tween runs on without it.
  Tween TweenValue(float end, float seconds) {
    auto write = [this](float v) {
      value = v;
      ++writes;
    };
    return tweens.To(
        &target, [this] { return value; }, write, end, seconds);
  }
  // Scaled time, the same time the tweens follow, so it stands still at time scale 0.
  double Elapsed(double since) const { return world.clock().time() - since; }

  // Must stay above tweens and target, which are initialised from it in order of declaration.
  World world;
  Tweens& tweens = world.Service<Tweens>();
  GameObject& target = world.CreateObject("Panel");
  float value = 0.1f;
  int writes = 0;
};

TEST_F(TweenTest, CompletesOnTheFirstFrameItsDurationHasPassedWithExactlyTheEndValue) {
  struct Case {
    float step;
    float seconds;
  };
  // The eighth steps land exactly on the duration; the others overshoot it. From 0.7
  // down to 0.1, start + (end - start) rounds off the end, so it must be written as given.
  for (Case c : {Case{kStep, 1.0f}, Case{kStep, 0.3f}, Case{kStep, 2.5f}, Case{0.125f, 0.5f}}) {
    // Reset before the tween is created, so that it starts from 0.7 and not from the previous
    // case's end.
    value = 0.7f;
    int completions = 0;
    const double createdAt = world.clock().time();
    Tween tween = TweenValue(0.1f, c.seconds).OnComplete([&] { ++completions; });
    bool reached = false;
    for (int frame = 0; frame < 400; ++frame) {
      world.Step(c.step);
      const bool wasReached = reached;
      // Worked out from the clock instead of a frame number: 0.3 seconds is about 18 frames, but
      // rounding could make it 18 or 19.
      reached = Elapsed(createdAt) >= c.seconds;
      // The loop runs long past the end, so this also catches a second completion on a later
      // frame.
      ASSERT_EQ(completions, reached ? 1 : 0) << c.seconds << "s, frame " << frame;
      ASSERT_EQ(tween.isActive(), !reached);
      // Compared exactly on the very frame of completion; a value that was corrected a frame later
      // would fail.
      if (reached && !wasReached) {
        EXPECT_EQ(value, 0.1f) << c.seconds;
      }
      if (!reached) {
        EXPECT_GT(value, 0.1f);
      }
    }
    EXPECT_TRUE(reached);
    EXPECT_EQ(value, 0.1f);
  }
}

TEST_F(TweenTest, OutQuadIsAheadOfLinearByTheQuadraticCurve) {
  float linear = 0;
  float eased = 0;
  tweens.To(
      &target, [&] { return linear; }, [&](float v) { linear = v; }, 10, 1);
  tweens
      .To(
          &target, [&] { return eased; }, [&](float v) { eased = v; }, 10, 1)
      .SetEase(Ease::OutQuad);
  const double createdAt = world.clock().time();
  while (Elapsed(createdAt) < 0.5) world.Step(kStep);

  // The duration is 1 second, so elapsed time is also the fraction done: near 0.5 the linear value
  // is about 5 and the eased one about 7.5.
  const double t = Elapsed(createdAt);
  EXPECT_NEAR(linear, 10 * t, 1e-4);
  // Ease-out quad: value fraction 1 - (1 - t)^2, three quarters of the way at half time.
  EXPECT_NEAR(eased, 10 * (1 - (1 - t) * (1 - t)), 1e-4);
  EXPECT_NEAR(eased, 7.5, 0.1);
}

TEST_F(TweenTest, TimeScaleZeroFreezesTheTween) {
  int completions = 0;
  TweenValue(5, 1).OnComplete([&] { ++completions; });
  // A third of a second is done before the freeze. The 300 frozen frames would finish the tween if
  // they counted; the 60 after it are enough for the two thirds left.
  for (int frame = 0; frame < 20; ++frame) world.Step(kStep);
  const float frozen = value;
  world.clock().SetTimeScale(0);
  for (int frame = 0; frame < 300; ++frame) world.Step(kStep);
  EXPECT_EQ(value, frozen);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(tweens.IsTweening(target));

  world.clock().SetTimeScale(1);
  for (int frame = 0; frame < 60; ++frame) world.Step(kStep);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextUpdate) {
  int completions = 0;
  TweenValue(3, 0).OnComplete([&] { ++completions; });
  EXPECT_EQ(value, 0.1f) << "nothing is written before the update";
  world.Step(kStep);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens.IsTweening(target));
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweensWithoutCallbacks) {
  GameObject& mover = world.CreateObject("Mover");
  int completions = 0;
  tweens.MoveTo(mover, {5, 0, 0}, 1).OnComplete([&] { ++completions; });
  Tween valueTween = TweenValue(1, 1).OnComplete([&] { ++completions; });
  for (int frame = 0; frame < 10; ++frame) world.Step(kStep);
  const int writesBefore = writes;

  // Destroyed during the frame: the tween must not run again even before the object goes.
  world.Destroy(mover);
  world.Destroy(target);
  // Asked before another frame runs, so the tween has to count as over from the Destroy call on,
  // not from the object's later removal.
  EXPECT_FALSE(tweens.IsTweening(target));
  for (int frame = 0; frame < 120; ++frame) world.Step(kStep);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(writes, writesBefore);
  EXPECT_FALSE(valueTween.isActive());
}

TEST_F(TweenTest, CompletingATweenOfADestroyedTargetDoesNothing) {
  int completions = 0;
  Tween tween = TweenValue(1, 1).OnComplete([&] { ++completions; });
  world.Destroy(target);
  // On a living target Kill(true) writes the end value and calls back. Here no frame has run, so a
  // single write or completion could come only from this call.
  tween.Kill(true);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(writes, 0);
}

// A component a tween can be bound to, like an interface rect.
class Fill : public Component {
 public:
  float amount = 0;
};

TEST_F(TweenTest, ATweenBoundToAComponentDiesWithIt) {
  Fill& fill = target.AddComponent<Fill>();
  int completions = 0;
  // Refers to the component directly, so a write after its destruction would touch freed memory.
  auto write = [&fill](float v) { fill.amount = v; };
  tweens
      .To(
          fill, [&fill] { return fill.amount; }, write, 1, 1)
      .OnComplete([&] { ++completions; });
  // A tween bound to a component also counts as one of the object that holds it.
  EXPECT_TRUE(tweens.IsTweening(target));
  world.Step(kStep);
  // Only the component goes; the object stays, so the tween's end cannot be put down to a
  // destroyed object.
  world.Destroy(fill);
  for (int frame = 0; frame < 120; ++frame) world.Step(kStep);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tweens.IsTweening(target));
  EXPECT_FALSE(target.isDestroyed());
}

TEST_F(TweenTest, IsTweeningFollowsTheTargetsOwnTweens) {
  GameObject& other = world.CreateObject("Other");
  TweenValue(1, 1);
  EXPECT_TRUE(tweens.IsTweening(target));
  EXPECT_FALSE(tweens.IsTweening(other));
  // 70 frames are about 1.17 seconds, past the duration of 1.
  for (int frame = 0; frame < 70; ++frame) world.Step(kStep);
  EXPECT_FALSE(tweens.IsTweening(target)) << "a completed tween is over";

  TweenValue(2, 1);
  TweenValue(3, 1);
  tweens.MoveTo(other, {1, 1, 1}, 1);
  tweens.KillAll(target);
  EXPECT_FALSE(tweens.IsTweening(target));
  EXPECT_TRUE(tweens.IsTweening(other));
}

TEST_F(TweenTest, KillStopsInPlaceOrCompletesOnRequest) {
  struct Case {
    bool complete;
    int completions;
    bool atEnd;
  };
  // After 10 frames the value is about 0.67 of 4. Kill(false) leaves it there without a callback;
  // Kill(true) jumps to 4 and calls back once.
  for (Case c : {Case{false, 0, false}, Case{true, 1, true}}) {
    value = 0;
    int completions = 0;
    Tween tween = TweenValue(4, 1).OnComplete([&] { ++completions; });
    for (int frame = 0; frame < 10; ++frame) world.Step(kStep);
    const float midway = value;
    ASSERT_GT(midway, 0);
    ASSERT_LT(midway, 4);
    tween.Kill(c.complete);
    // The second call must change nothing, above all not complete the tween again.
    tween.Kill(c.complete);
    EXPECT_EQ(completions, c.completions) << c.complete;
    EXPECT_EQ(value, c.atEnd ? 4 : midway) << c.complete;
    for (int frame = 0; frame < 70; ++frame) world.Step(kStep);
    EXPECT_EQ(completions, c.completions) << c.complete;
    EXPECT_EQ(value, c.atEnd ? 4 : midway) << c.complete;
  }
}

TEST_F(TweenTest, MoveToReachesTheWorldPointAndLocalMoveToTheLocalOne) {
  GameObject& parent = world.CreateObject("Parent");
  // The shift tells the two spaces apart: world point (1, 2, 3) is local (-9, 2, 3) under this
  // parent.
  parent.transform().SetPosition({10, 0, 0});
  GameObject& worldMover = world.CreateObject("World", &parent);
  GameObject& localMover = world.CreateObject("Local", &parent);
  tweens.MoveTo(worldMover, {1, 2, 3}, 0.5f);
  tweens.LocalMoveTo(localMover, {1, 2, 3}, 0.5f);
  for (int frame = 0; frame < 40; ++frame) world.Step(kStep);
  EXPECT_EQ(worldMover.transform().position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(localMover.transform().localPosition(), (Vector3{1, 2, 3}));
}

TEST_F(TweenTest, ACallbackMayChainANewTweenOnTheSameTarget) {
  bool chained = false;
  TweenValue(1, 0.25f).OnComplete([&] {
    // Runs while the service is still completing the first tween. It has to come before the new
    // tween is created, or it would kill that one as well.
    tweens.KillAll(target);
    TweenValue(-1, 0.25f);
    chained = true;
  });
  while (!chained) world.Step(kStep);
  // The new tween must not move the value within the frame that created it.
  EXPECT_EQ(value, 1) << "the new tween starts from where the first one ended";
  EXPECT_TRUE(tweens.IsTweening(target));
  for (int frame = 0; frame < 20; ++frame) world.Step(kStep);
  EXPECT_EQ(value, -1);
  EXPECT_FALSE(tweens.IsTweening(target));
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  TweenValue(1, 0).OnComplete([] { throw std::runtime_error("bad callback"); });
  TweenValue(1, 0).OnComplete([] { throw 42; });  // not even a standard exception
  int later = 0;
  // All three have no duration and complete in the same step, so this count shows that the two
  // exceptions before it did not stop the others.
  TweenValue(2, 0).OnComplete([&] { ++later; });
  world.Step(kStep);
  EXPECT_EQ(later, 1);
  ASSERT_GE(world.log().Lines().size(), 2u);
  const auto& lines = world.log().Lines();
  EXPECT_NE(lines[lines.size() - 2].find("bad callback"), std::string::npos);
  // The thrown int has no message to log, so only the start of the line is checked; rfind from
  // position 0 matches nowhere else.
  EXPECT_EQ(lines.back().rfind("Exception in tween of ", 0), 0u);
}

// --- the player's motion preference ---------------------------------------------------

// Frames of an eighth of a second (exact in binary) until the tween completes.
int FramesToComplete(World& world, Tween tween) {
  int frames = 0;
  // The limit turns a tween that does not end into a wrong count instead of a hanging test.
  while (tween.isActive() && frames < 100) {
    world.Step(0.125f);
    ++frames;
  }
  return frames;
}

TEST_F(TweenTest, ReducedMotionRunsAQuarterOfTheDurationAndLandsOnTheEndValue) {
  // Set before the tween is created: 1 second becomes 0.25, which is two frames of 0.125.
  world.Service<MotionPreference>().reduced = true;
  bool completed = false;
  const int frames = FramesToComplete(world, TweenValue(0.9f, 1.0f).OnComplete([&] { completed = true; }));
  EXPECT_EQ(frames, 2);  // a quarter second
  EXPECT_TRUE(completed);
  EXPECT_EQ(value, 0.9f);
}

TEST_F(TweenTest, FullMotionAndAKeptDurationRunTheWholeLength) {
  EXPECT_EQ(FramesToComplete(world, TweenValue(0.9f, 1.0f)), 8);
  world.Service<MotionPreference>().reduced = true;
  // Goes back to 0.1, as the first tween left the value at 0.9. Without KeepDuration this would
  // take 2 frames.
  EXPECT_EQ(FramesToComplete(world, TweenValue(0.1f, 1.0f).KeepDuration()), 8);
}

}  // namespace
}  // namespace engine
