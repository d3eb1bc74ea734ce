/*
 * Checks the solver on boards small enough to work out by hand. Each level text passes through
 * ParseLevelSheets and InkBoard::From to SolveInkPath, which gives the cells of a winning path or
 * nothing. Several boards appear twice, with just enough ink and with one less, so a cost that is
 * off by one fails a case.
 */
#include "game/sidemodes/ink_path/ink_path_solver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SolverCase {
  const char* name;
  const char* level;
  bool solvable;
};

class InkPathSolver : public ::testing::TestWithParam<SolverCase> {};

TEST_P(InkPathSolver, FindsAWinWhereOneExists) {
  const LevelSheets sheets = ParseLevelSheets(GetParam().level);
  // Stops the test here when nothing was parsed, since front() on an empty list is undefined.
  ASSERT_EQ(sheets.levels.size(), 1u);
  const auto board = InkBoard::From(sheets.levels.front());
  ASSERT_TRUE(board);
  const auto path = SolveInkPath(*board);
  EXPECT_EQ(path.has_value(), GetParam().solvable);
  if (path) {
    // The start cell is free, so n cells cost n - 1 ink: S...G is five cells and needs 4.
    EXPECT_LE(static_cast<int>(path->size()) - 1, board->ink);
  }
}

// KeyDetour runs right to K, down the last column and left to G: seven cells, so 6 ink is enough
// and 5 is not.
INSTANTIATE_TEST_SUITE_P(Boards, InkPathSolver,
                         ::testing::Values(SolverCase{"StraightLineWithExactInk", "level 1\nink 4\nS...G\n", true},
                                           SolverCase{"OneInkShort", "level 1\nink 3\nS...G\n", false},
                                           SolverCase{"AroundAWall", "level 1\nink 4\nS#G\n...\n...\n", true},
                                           SolverCase{"AroundAWallShort", "level 1\nink 3\nS#G\n...\n...\n", false},
                                           SolverCase{"HazardBlocksTheOnlyWay", "level 1\nink 9\nS#G\n.#.\n.X.\n",
                                                      false},
                                           SolverCase{"KeyDetour", "level 1\nink 6\nS.K\n#..\nG..\n", true},
                                           SolverCase{"KeyDetourShort", "level 1\nink 5\nS.K\n#..\nG..\n", false},
                                           // The key sits in a dead end: fetching it means drawing over the path again.
                                           SolverCase{"KeyInADeadEnd", "level 1\nink 20\nS.G\n#.#\n#K#\n", false},
                                           SolverCase{"WallsAllRound", "level 1\nink 20\nS#.\n##.\n..G\n", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InkBoard, NeedsOneStartAndOneGoal) {
  const LevelSheets sheets = ParseLevelSheets("level 1\nink 4\nS.S.G\n");
  std::string error;
  // The sheet itself parses; starts and goals are counted in From, which returns nothing and fills
  // in the error.
  EXPECT_FALSE(InkBoard::From(sheets.levels.front(), &error));
  EXPECT_EQ(error, "has 2 starts and 1 goals instead of one each");
}

}  // namespace
