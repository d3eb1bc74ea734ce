/*
 * Reads the shipped ink path levels and proves that each can be won: the solver proposes a path,
 * and the board's own rules then judge it cell by cell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/side_mode_levels.h"
#include "engine/core/world.h"
#include "game/sidemodes/ink_path/ink_path.h"
#include "game/sidemodes/ink_path/ink_path_solver.h"

namespace {

// The world is needed only for the reading; the sheets are returned by value and outlive it.
std::vector<LevelSheet> ShippedLevels() {
  engine::World world;
  world.log().SetEcho(false);
  return content::ReadLevels(world, "ink_path_levels.txt", content::ShippedInkPathLevels(), InkPath::LevelProblem);
}

class ShippedInkLevel : public ::testing::TestWithParam<int> {};

// The solver's path is checked against the game's own rules, not trusted.
TEST_P(ShippedInkLevel, HasASolutionWithinItsInk) {
  const std::vector<LevelSheet> levels = ShippedLevels();
  ASSERT_LT(static_cast<size_t>(GetParam()), levels.size());
  std::string error;
  const auto board = InkBoard::From(levels[static_cast<size_t>(GetParam())], &error);
  ASSERT_TRUE(board) << error;
  const auto path = SolveInkPath(*board);
  ASSERT_TRUE(path) << "level " << GetParam() + 1 << " cannot be won with " << board->ink << " ink";

  EXPECT_EQ(path->front(), board->start);
  EXPECT_EQ(path->back(), board->goal);
  // The start cell costs no ink, so a path of five cells uses four.
  EXPECT_LE(static_cast<int>(path->size()) - 1, board->ink);
  // Starts at 1 because each step is compared with the cell before it. A path that came back to
  // the start is still caught, as the count would then be 2.
  for (size_t i = 1; i < path->size(); ++i) {
    EXPECT_TRUE(InkBoard::Adjacent((*path)[i - 1], (*path)[i]));
    EXPECT_TRUE(board->Open((*path)[i]));
    EXPECT_NE(board->At((*path)[i]), 'X');
    EXPECT_EQ(std::count(path->begin(), path->end(), (*path)[i]), 1) << "a cell drawn twice";
  }
  for (const Cell key : board->keys) {
    EXPECT_NE(std::find(path->begin(), path->end(), key), path->end()) << "key " << key.x << "," << key.y;
  }
}

// Gives the indexes 0 to 3. This range and the count below must change together when a level is
// added, or the new one goes unsolved.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedInkLevel, ::testing::Range(0, 4));

TEST(ShippedInkLevels, AllAreRead) { EXPECT_EQ(ShippedLevels().size(), 4u); }

}  // namespace
