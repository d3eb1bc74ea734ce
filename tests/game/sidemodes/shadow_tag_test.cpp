/*
 * Plays single Shadow Tag levels and checks who is caught, when time ends the level and where
 * bodies may go. The fixture loads a sheet into a ShadowTag component and steps the world until
 * there is an outcome. Steering goes through the real input path: a ground point is turned into a
 * screen point by the overhead camera and held with the pointer, so the camera must exist before a
 * test steers.
 */
#include "game/sidemodes/shadow_tag/shadow_tag.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/sidemodes/board_geometry.h"
#include "top_down_camera.h"

namespace {

constexpr float kStep = 1.0f / 60;

// One Shadow Tag level on a bare world, seen from straight above.
class ShadowTagTest : public ::testing::Test {
 protected:
  void Load(const char* text) {
    world.log().SetEcho(false);
    AddTopDownCamera(world);
    engine::GameObject& arena = world.CreateObject("Arena");
    game = &arena.AddComponent<ShadowTag>();
    game->levels = ParseLevelSheets(text).levels;
    game->arena = &arena;
    game->BeginLevel(1);
    game->SetRunning(true);
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds && !game->outcome(); t += kStep) world.Step(kStep);
  }

  // Holds the pointer over a ground point.
  void HoldOver(engine::Vector3 ground) {
    const auto point = ScreenPointOf(world, ground);
    // A fatal assertion in a helper leaves only the helper, so a test that calls it carries on
    // with the pointer unchanged.
    ASSERT_TRUE(point);
    // A pointer already down is moved, which keeps it one continuous hold instead of a second
    // press.
    if (world.input().GetMouseButton()) {
      world.input().MovePointer(*point);
    } else {
      world.input().PressPointer(*point);
    }
  }

  engine::World world;
  ShadowTag* game = nullptr;
};

TEST_F(ShadowTagTest, TheMonsterRunsTowardTheHeldPointerAndTagsTheRunnerItTouches) {
  Load("level 1\nseconds 20\n.......\n.......\n......R\nP......\n.......\n.......\n......C\n");
  // The point is taken once, before the runner moves, so the pointer stays on the starting spot
  // even if the runner leaves it.
  const engine::Vector3 runnerStart = game->runners()[0].position;
  HoldOver(runnerStart);
  Run(10);
  ASSERT_TRUE(game->outcome());
  EXPECT_TRUE(game->outcome()->won);
  EXPECT_TRUE(game->runners()[0].tagged);
}

TEST_F(ShadowTagTest, StandingStillTheChaserCatchesTheMonster) {
  Load("level 1\nseconds 60\nchaser_speed 2\nR....\n.....\n..P..\n.....\nC....\n");
  Run(30);
  ASSERT_TRUE(game->outcome());
  EXPECT_FALSE(game->outcome()->won);
  EXPECT_EQ(game->outcome()->why, "The chaser caught you!");
}

TEST_F(ShadowTagTest, TheCountdownEndsTheLevel) {
  // The chaser is walled in: only the clock can end this level.
  Load("level 1\nseconds 3\nR.#C\n..##\nP...\n");
  // The two runs add up to 3.1 seconds and bracket the limit of 3, so ending too early fails as
  // well as ending too late.
  Run(2.9f);
  EXPECT_FALSE(game->outcome());
  Run(0.2f);
  ASSERT_TRUE(game->outcome());
  EXPECT_EQ(game->outcome()->why, "Time is up!");
}

TEST_F(ShadowTagTest, ObstaclesStopTheChaser) {
  Load("level 1\nseconds 5\nR.#C\n..##\nP...\n");
  // This is a copy of the position, kept to measure how far the chaser gets from its cell's
  // centre.
  const engine::Vector3 start = game->chaserPosition();
  Run(4);
  // It presses into its pocket's walls (a cell less its body's width) and gets no farther.
  EXPECT_LT(engine::Vector3::Distance(game->chaserPosition(), start), 2 * (0.5f - ShadowTag::kBodyRadius) + 1e-3f);
}

TEST_F(ShadowTagTest, AStoppedClockStopsTheChase) {
  Load("level 1\nseconds 10\nR....\n.....\n..P..\n.....\nC....\n");
  world.clock().SetTimeScale(0);  // an ad on screen
  const engine::Vector3 chaser = game->chaserPosition();
  Run(5);
  EXPECT_FALSE(game->outcome());
  // The countdown must stand still along with the bodies, so the full 10 seconds remain after 5
  // seconds of steps.
  EXPECT_FLOAT_EQ(game->secondsLeft(), 10);
  EXPECT_EQ(game->chaserPosition().x, chaser.x);
  EXPECT_EQ(game->chaserPosition().z, chaser.z);
}

TEST_F(ShadowTagTest, ARunnerFleesTheMonsterButStaysInTheArena) {
  Load("level 1\nseconds 10\nrunner_speed 3\n.....\n.....\n..R..\n..P..\n.....\n");
  world.Step(kStep);
  Run(2);
  // The runner starts in the middle of five rows spanning z from -2.5 to 2.5, so passing 0.5 means
  // it left its cell, and its body's radius must stay inside the far edge.
  const engine::Vector3 runner = game->runners()[0].position;
  EXPECT_GT(runner.z, 0.5f) << "it ran away from the monster";
  EXPECT_LE(runner.z, 2.5f - ShadowTag::kBodyRadius + 1e-4f);
}

}  // namespace
