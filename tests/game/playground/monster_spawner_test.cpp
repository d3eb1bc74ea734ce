/*
 * Drives a simulated field frame by frame and checks which platforms hold monsters, when the next
 * one arrives and what the spawn bar shows. A test stores a save, if it needs one, before opening
 * the scene, because the field is laid out from that save or, without one, from the new-game
 * layout. Open() is enough where the finished start is what matters; Build() leaves the first
 * steps to the test, which can then choose their length or change a value first. The spawner and
 * the bar keep their own start times on the world's clock, so spawn moments are compared with that
 * clock and not with real time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "field_scene.h"

namespace {

using playground_test::FieldScene;
using playground_test::kMoveClip;
using playground_test::kStep;
using playground_test::NearlyEqual;
using playground_test::PlatformPosition;

// A step that does not divide 6 s, so "more than 6 s" falls clearly between two frames.
constexpr float kOddStep = 0.07f;

TEST(FieldStart, ANewGameHasThreeLevelOneMonstersOnPlatformsFourSevenAndNine) {
  FieldScene scene;
  scene.Open();
  EXPECT_EQ(scene.Occupied(), (std::vector<int>{4, 7, 9}));
  // The spawner's own list and the platforms' children are two records of the same fact, so both
  // are compared with the layout.
  EXPECT_EQ(scene.PlatformsWithAChild(), (std::vector<int>{4, 7, 9}));
  for (int platform : {4, 7, 9}) {
    Monster* monster = scene.MonsterOn(platform);
    ASSERT_NE(monster, nullptr) << platform;
    EXPECT_EQ(monster->level, 1);
    EXPECT_EQ(monster->gameObject().transform().localPosition(), engine::Vector3::zero());
    // The model sits at child index 2 and its name carries the level. A child inserted before it
    // would shift this index in the other tests too.
    EXPECT_EQ(monster->gameObject().GetChild(2)->name(), "Model 1");
  }
  EXPECT_EQ(scene.Monsters().size(), 3u);
  EXPECT_EQ(scene.collections->highestMonsterLevel, 1);
  EXPECT_EQ(scene.CountNamed("SpawnVfx"), 0) << "the first layout is no timed spawn";
  EXPECT_TRUE(scene.offline->offers.empty()) << "a new game earned nothing offline";
}

TEST(FieldStart, TheFirstTimedSpawnComesOnTheFirstFrameMoreThanSixSecondsAfterTheStart) {
  FieldScene scene;
  // Build() instead of Open(), so that the very first frame already has the odd length and the
  // start time is known exactly.
  scene.Build();
  scene.world.Step(kOddStep);
  const double started = scene.world.clock().time();

  double previousFrame = started;
  // previousFrame trails the clock by one step, so the two times bracket the spawn: 85 steps of
  // 0.07 make 5.95 s, 86 make 6.02 s. The limit of 10 s ends the loop when nothing spawns, and the
  // size check below then fails.
  while (scene.spawner->occupiedPositions.size() == 3 && scene.world.clock().time() < 10) {
    previousFrame = scene.world.clock().time();
    scene.world.Step(kOddStep);
  }
  const double spawnedAt = scene.world.clock().time();
  EXPECT_GT(spawnedAt - started, 6.0);
  EXPECT_LE(previousFrame - started, 6.0);

  const std::vector<int> occupied = scene.Occupied();
  ASSERT_EQ(occupied.size(), 4u);
  const std::vector<int> firstLayout{4, 7, 9};
  std::vector<int> added;
  // Which free platform gets the monster is left open, so it is found as the difference from the
  // first layout. set_difference needs both lists in ascending order.
  std::set_difference(occupied.begin(), occupied.end(), firstLayout.begin(), firstLayout.end(),
                      std::back_inserter(added));
  ASSERT_EQ(added.size(), 1u) << "the new monster took a free platform";
  Monster* spawned = scene.MonsterOn(added[0]);
  ASSERT_NE(spawned, nullptr);
  EXPECT_TRUE(NearlyEqual(spawned->transform().position(), PlatformPosition(added[0])));
  EXPECT_EQ(scene.CountNamed("SpawnVfx"), 1);
  EXPECT_EQ(scene.SoundsPlayed(), std::vector<std::string>{kMoveClip}) << "the spawner's own clip";
  // The bar keeps its time as a float and the clock is a double; without the cast the exact
  // comparison could fail on rounding alone.
  EXPECT_EQ(scene.bar->time, static_cast<float>(spawnedAt)) << "the bar restarts with the spawn";

  // Level and model are read one frame after the spawn, so they need not be set in the spawning
  // frame itself.
  scene.world.Step(kOddStep);
  EXPECT_EQ(spawned->level, 1);
  EXPECT_EQ(spawned->gameObject().GetChild(2)->name(), "Model 1");
}

TEST(FieldStart, ASpawnNeedsMoreThanTheIntervalNotExactlyIt) {
  // Quarter seconds add up exactly, so one frame lands on exactly 6 s after the start.
  constexpr float kQuarter = 0.25f;
  FieldScene scene;
  scene.Build();
  scene.world.Step(kQuarter);
  const double started = scene.world.clock().time();
  while (scene.world.clock().time() - started < 6.0) scene.world.Step(kQuarter);
  // Guards the premise: 24 steps of 0.25 must give exactly 6.0, or the next check could not tell
  // "more than" from "at least".
  ASSERT_EQ(scene.world.clock().time() - started, 6.0);
  EXPECT_EQ(scene.spawner->occupiedPositions.size(), 3u) << "6 s is not more than 6 s";
  scene.world.Step(kQuarter);
  EXPECT_EQ(scene.spawner->occupiedPositions.size(), 4u);
}

struct IntervalCase {
  int speedLevel;
  float seconds;
};

class SpawnInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(SpawnInterval, GrowsTowardsSevenSeconds) {
  FieldScene scene;
  scene.Open([](GameValues& values) { values.speedLevel = GetParam().speedLevel; });
  // Despite its name, speed holds the seconds between two spawns, so a larger value means a slower
  // field.
  EXPECT_FLOAT_EQ(scene.spawner->speed, GetParam().seconds);
  EXPECT_EQ(scene.bar->speed, scene.spawner->speed);
}

// The expected values follow 7 - 10^(1 - level): 7 - 1 = 6 for level 1, 7 - 0.1 = 6.9 for level 2,
// 7 - 0.01 = 6.99 for level 3.
INSTANTIATE_TEST_SUITE_P(Levels, SpawnInterval,
                         ::testing::Values(IntervalCase{1, 6.0f}, IntervalCase{2, 6.9f}, IntervalCase{3, 6.99f},
                                           IntervalCase{8, 7.0f}, IntervalCase{40, 7.0f}));

// At level 8 the gap to 7 is 0.0000001, less than half the distance between neighbouring floats
// there, so the result rounds to 7 itself. EXPECT_EQ is used because EXPECT_FLOAT_EQ would also
// accept values a few steps below.
TEST(SpawnInterval, FromLevelEightOnIsSevenExactly) {
  for (int level : {8, 9, 40}) {
    FieldScene scene;
    scene.Open([level](GameValues& values) { values.speedLevel = level; });
    EXPECT_EQ(scene.spawner->speed, 7.0f) << level;
  }
}

TEST(SpawnInterval, FollowsTheUpgradeOnTheNextFrame) {
  FieldScene scene;
  scene.Open();
  // The upgrade is written to the shared values only; the spawner has its own speedLevel and must
  // notice the difference during its frame.
  scene.values->speedLevel = 2;
  scene.world.Step(kStep);
  EXPECT_EQ(scene.spawner->speedLevel, 2);
  EXPECT_FLOAT_EQ(scene.spawner->speed, 6.9f);
}

TEST(FullField, NothingSpawnsTheBarStaysFullAndAFreedPlatformIsFilledWithinOneInterval) {
  FieldScene scene;
  scene.StoreSave(std::vector<int>(16, 1), 1);
  scene.Open();
  ASSERT_EQ(scene.Occupied().size(), 16u);
  // 480 frames are 8 s, long enough for one interval of 6 s to run out on the full field.
  scene.Run(8 * 60);
  EXPECT_EQ(scene.Monsters().size(), 16u);
  EXPECT_EQ(scene.CountNamed("SpawnVfx"), 0);
  // The attempt that found no room restarts the interval but not the bar, which stays at 1 until a
  // monster really appears.
  EXPECT_EQ(scene.bar->image->fillAmount(), 1.0f);
  EXPECT_GT(scene.spawner->previousTime, 6.0f) << "the interval restarted although nothing spawned";

  scene.Drag(0, 1);  // a merge frees platform 0
  ASSERT_EQ(scene.Occupied().size(), 15u);
  // The wait counts from the last attempt, not from the merge. The bound below allows one extra
  // frame because a spawn falls on the first frame past the interval.
  const float lastAttempt = scene.spawner->previousTime;
  while (scene.Occupied().size() == 15u) scene.world.Step(kStep);
  EXPECT_LE(scene.world.clock().time() - lastAttempt, scene.spawner->speed + kStep);
  EXPECT_NE(scene.MonsterOn(0), nullptr) << "the one free platform";
  EXPECT_EQ(scene.Occupied().size(), 16u);
  EXPECT_LT(scene.bar->image->fillAmount(), 0.01f);
}

TEST(FieldRestore, OneSavedLevelThreeMonsterStandsOnItsPlatform) {
  FieldScene scene;
  const std::vector<int> saved{0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  scene.StoreSave(saved, 3);
  scene.Open();
  EXPECT_EQ(scene.Occupied(), std::vector<int>{2});
  ASSERT_EQ(scene.Monsters().size(), 1u);
  Monster* restored = scene.MonsterOn(2);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->level, 3);
  // The catalogue is indexed from 0, so level 3 is entry 2. The address is compared: the monster
  // must point at the catalogue's entry, not at a copy.
  EXPECT_EQ(restored->body, &scene.collections->allies[2]);
  EXPECT_EQ(restored->gameObject().GetChild(2)->name(), "Model 3");
  EXPECT_EQ(scene.CountNamed("SpawnVfx"), 0);
  EXPECT_TRUE(scene.SoundsPlayed().empty()) << "a restore makes no sound";

  // Unlike a new game, a restored one makes one offline offer, built from the saved login time and
  // the saved levels.
  ASSERT_EQ(scene.offline->offers.size(), 1u);
  EXPECT_EQ(scene.offline->offers[0].lastLogin, scene.values->lastLogin);
  EXPECT_EQ(scene.offline->offers[0].monstersOnField, saved);
  EXPECT_EQ(scene.CountLogged(scene.values->lastLogin), 1);
}

// -1 marks a platform that was listed but did not exist; like 0 it restores nothing.
TEST(FieldRestore, EntriesNotAboveZeroLeaveTheirPlatformsEmpty) {
  FieldScene scene;
  scene.StoreSave({-1, 0, 3, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1}, 3);
  scene.Open();
  EXPECT_EQ(scene.Occupied(), std::vector<int>{2});
  EXPECT_EQ(scene.PlatformsWithAChild(), std::vector<int>{2});
  EXPECT_EQ(scene.Monsters().size(), 1u);
}

TEST(FieldRestore, ASpawnLevelAboveTheSavedOneLiftsTheRestoredMonster) {
  FieldScene scene;
  scene.StoreSave({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2);
  // The save carries spawn level 1; the central record's upgrade says 3.
  scene.Build();
  // Set before the first step, so that the field starts with the higher level: the saved 2 becomes
  // 3, and the highest level rises with it.
  scene.values->monsterLevel = 3;
  scene.world.Step(kStep);
  scene.world.Step(kStep);
  EXPECT_EQ(scene.MonsterOn(2)->level, 3);
  EXPECT_EQ(scene.collections->highestMonsterLevel, 3);
}

TEST(FieldQueries, GetMonsterLevelReadsThePlatformOrSaysThereIsNone) {
  FieldScene scene;
  scene.StoreSave({0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 3);
  scene.Open();
  EXPECT_EQ(scene.spawner->GetMonsterLevel(2), 3);
  EXPECT_EQ(scene.spawner->GetMonsterLevel(15), 1);
  EXPECT_EQ(scene.spawner->GetMonsterLevel(5), 0) << "an empty platform";
  EXPECT_EQ(scene.spawner->GetMonsterLevel(16), -1) << "no platform carries 16";
}

TEST(FieldQueries, RemapListsExactlyThePlatformsWithAMonster) {
  FieldScene scene;
  scene.Open();
  scene.spawner->occupiedPositions = {0, 1, 2};  // stale, as an interrupted edit leaves it
  // Moving the object alone leaves the spawner's list untouched. The result 4, 7, 12 can therefore
  // come only from the platforms' children, not from the stale entries.
  scene.MonsterOn(9)->gameObject().SetParent(&scene.PlatformObject(12));
  scene.spawner->Remap();
  EXPECT_EQ(scene.Occupied(), (std::vector<int>{4, 7, 12}));
}

TEST(SpawnBar, FillsWithTheIntervalAndFlashesOnASpeedUp) {
  FieldScene scene;
  scene.Open();
  const float started = scene.bar->time;
  scene.Run(180);  // 3 s
  const float elapsed = static_cast<float>(scene.world.clock().time()) - started;
  EXPECT_NEAR(scene.bar->image->fillAmount(), elapsed / 6.0f, 1e-4f);

  // The sprite is checked without a step in between, so the coroutine must swap it as soon as it
  // starts. It is still swapped after 5 frames and back after 7.
  scene.bar->StartCoroutine(scene.bar->ChangeTheme());
  EXPECT_EQ(scene.bar->image->sprite, scene.bar->sprite2);
  scene.Run(5);
  EXPECT_EQ(scene.bar->image->sprite, scene.bar->sprite2);
  scene.Run(2);
  EXPECT_EQ(scene.bar->image->sprite, scene.bar->sprite1);
}

TEST(SpawnBar, HearsSpawnsOnlyWhileShown) {
  FieldScene scene;
  scene.Open();
  scene.bar->gameObject().SetActive(false);
  const float before = scene.bar->time;
  scene.Run(7 * 60);
  // Proves that a spawn did happen during the 7 s, so the unchanged bar time below is due to the
  // bar being hidden.
  ASSERT_EQ(scene.Occupied().size(), 4u);
  EXPECT_EQ(scene.bar->time, before);
}

}  // namespace
