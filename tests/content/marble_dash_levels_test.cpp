#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/side_mode_levels.h"
#include "engine/core/world.h"
#include "game/sidemodes/marble_dash/marble_dash.h"

namespace {

constexpr float kStep = 1.0f / 60;

std::vector<LevelSheet> ShippedLevels() {
  engine::World world;
  world.log().SetEcho(false);
  return content::ReadLevels(world, "marble_dash_levels.txt", content::ShippedMarbleDashLevels(),
                             MarbleDash::LevelProblem);
}

// A line down the lane: one column a row (bottom row first), moving at most one column
// between rows, never onto a block or a gap, through as many dots as can be had.
std::vector<int> BestLine(const LevelSheet& sheet, int startColumn) {
  const int w = sheet.width(), h = sheet.height();
  constexpr int kBlocked = -1;
  // dots[y][x]: the most dots from row y (counted from the top) at column x to the top.
  std::vector<std::vector<int>> dots(h, std::vector<int>(w, kBlocked));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const char cell = sheet.At(x, y);
      if (cell == '#' || cell == '_') continue;
      int best = y == 0 ? 0 : kBlocked;
      for (int dx = -1; y > 0 && dx <= 1; ++dx) {
        if (x + dx >= 0 && x + dx < w) best = std::max(best, dots[y - 1][x + dx]);
      }
      if (best != kBlocked) dots[y][x] = best + (cell == 'o' ? 1 : 0);
    }
  }
  std::vector<int> line;
  int x = startColumn;
  if (dots[h - 1][x] == kBlocked) return line;
  for (int y = h - 1; y >= 0; --y) {
    line.push_back(x);
    if (y == 0) break;
    int next = x;
    for (int dx = -1; dx <= 1; ++dx) {
      if (x + dx >= 0 && x + dx < w && dots[y - 1][x + dx] > dots[y - 1][next]) next = x + dx;
    }
    if (dots[y - 1][next] == kBlocked) return {};
    x = next;
  }
  return line;
}

class ShippedMarbleLevel : public ::testing::TestWithParam<int> {};

// Every shipped level is won by a player who steers along the best line a little ahead
// of the marble, with the game's own physics.
TEST_P(ShippedMarbleLevel, IsWonSteeringAlongItsBestLine) {
  const std::vector<LevelSheet> levels = ShippedLevels();
  ASSERT_LT(static_cast<size_t>(GetParam()), levels.size());
  const LevelSheet& sheet = levels[static_cast<size_t>(GetParam())];
  const int startColumn = sheet.width() / 2;
  const std::vector<int> line = BestLine(sheet, startColumn);
  ASSERT_EQ(static_cast<int>(line.size()), sheet.height()) << "no open line down the lane";

  engine::World world;
  world.log().SetEcho(false);
  engine::GameObject& lane = world.CreateObject("Lane");
  auto& game = lane.AddComponent<MarbleDash>();
  game.levels = levels;
  game.lane = &lane;
  game.BeginLevel(GetParam() + 1);
  game.SetRunning(true);
  for (int frame = 0; frame < 60 * 120 && !game.outcome(); ++frame) {
    const float ahead = game.marble().position.z + 0.4f + game.marble().velocity.z * 0.3f;
    const int row = std::clamp(static_cast<int>(ahead), 0, sheet.height() - 1);  // from the bottom
    game.Steer(static_cast<float>(line[static_cast<size_t>(row)] - startColumn));
    world.Step(kStep);
  }
  ASSERT_TRUE(game.outcome());
  EXPECT_TRUE(game.outcome()->won) << game.outcome()->why << " at " << game.marble().position.x << ", "
                                   << game.marble().position.z;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedMarbleLevel, ::testing::Range(0, 4));

TEST(ShippedMarbleLevels, AllAreReadAndEachIsLongerAndSteeperThanTheOneBefore) {
  const std::vector<LevelSheet> levels = ShippedLevels();
  ASSERT_EQ(levels.size(), 4u);
  for (size_t i = 1; i < levels.size(); ++i) {
    EXPECT_GT(levels[i].height(), levels[i - 1].height());
    EXPECT_GT(levels[i].Value("slope", 0), levels[i - 1].Value("slope", 0));
  }
}

}  // namespace
