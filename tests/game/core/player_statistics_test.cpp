/*
 * Checks the play statistics kept in the world's settings: gold earned, a counter raised by one
 * per call, and the day a save began.
 */
#include "game/core/player_statistics.h"

#include <gtest/gtest.h>

#include <limits>

#include "playground_fixture.h"

namespace core_test {
namespace {

TEST(GoldEarnedCounter, CountsEveryRiseAndNoFall) {
  Playground scene;
  scene.Build([](GameValues& values) { values.gameObject().AddComponent<GoldEarnedCounter>(); });
  scene.values->gold = 500;  // what the save brought: not earned
  // Six frames pass after each change, so the component sees every amount; two changes without a
  // frame between them would look like one.
  RunFor(scene.world, 0.1f);
  scene.values->gold = 620;  // +120
  RunFor(scene.world, 0.1f);
  scene.values->gold = 20;  // spent
  RunFor(scene.world, 0.1f);
  scene.values->gold = 50;  // +30
  RunFor(scene.world, 0.1f);
  EXPECT_FLOAT_EQ(scene.world.settings().GetFloat(player_statistics::kGoldEarned), 150);
}

TEST(PlayerStatistics, CountsStayWithinTheirRange) {
  engine::World world;
  struct Case {
    int stored;
    int after;
  };
  // A stored -7 counts as 0 and so becomes 1, while the largest int stays as it is, because adding
  // one would overflow.
  for (const Case c : {Case{0, 1}, Case{41, 42}, Case{-7, 1},
                       Case{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}}) {
    world.settings().SetInt(player_statistics::kMerges, c.stored);
    player_statistics::Count(world, player_statistics::kMerges);
    EXPECT_EQ(world.settings().GetInt(player_statistics::kMerges), c.after) << c.stored;
  }
}

TEST(PlayerStatistics, TheDayASaveBeganIsKept) {
  engine::World world;
  world.settings().SetString(player_statistics::kBegan, "2026-01-02");
  player_statistics::MarkBegun(world);
  EXPECT_EQ(world.settings().GetString(player_statistics::kBegan), "2026-01-02");
  // With the key gone, MarkBegun writes a new date, and ten characters is the length of the form
  // 2026-01-02.
  world.settings().DeleteKey(player_statistics::kBegan);
  player_statistics::MarkBegun(world);
  EXPECT_EQ(world.settings().GetString(player_statistics::kBegan).size(), 10u);
}

}  // namespace
}  // namespace core_test
