/*
 * Plays Ink Path boards through pointer input and stepped frames. Load sets up a board, Stroke
 * draws on it, and Run lets the monster walk until there is an outcome or the time is up. Cells
 * are written as column and row, and the camera turns them into screen points, so a stroke takes
 * the way of real input. The tests then read the path, the ink left and the outcome.
 */
#include "game/sidemodes/ink_path/ink_path.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/core/world.h"
#include "game/sidemodes/board_geometry.h"
#include "top_down_camera.h"

namespace {

constexpr float kStep = 1.0f / 60;

// One Ink Path board on a bare world, seen from straight above, drawn with the pointer.
class InkPathTest : public ::testing::Test {
 protected:
  void Load(const char* text) {
    world.log().SetEcho(false);
    AddTopDownCamera(world);
    engine::GameObject& board = world.CreateObject("Board");
    game = &board.AddComponent<InkPath>();
    game->levels = ParseLevelSheets(text).levels;
    game->board = &board;
    // The levels and the board object are set before this call, which starts a level from them.
    game->BeginLevel(1);
    game->SetRunning(true);
    world.Step(kStep);
  }

  // The result is dereferenced unchecked, so the cell has to be one the camera can see.
  engine::Vector2 ScreenPointOfCell(Cell cell) { return *ScreenPointOf(world, game->CellCentre(cell)); }

  // Press on the first cell, move through the others a frame apart, release on the last.
  void Stroke(std::initializer_list<Cell> cells) {
    const std::vector<Cell> list(cells);
    world.input().MovePointer(ScreenPointOfCell(list.front()));
    world.input().PressPointer(ScreenPointOfCell(list.front()));
    world.Step(kStep);
    for (size_t i = 1; i < list.size(); ++i) {
      world.input().MovePointer(ScreenPointOfCell(list[i]));
      world.Step(kStep);
    }
    world.input().ReleasePointer(ScreenPointOfCell(list.back()));
    world.Step(kStep);
  }

  void Run(float seconds) {
    // Ends as soon as there is an outcome, so the seconds are a limit and not a fixed wait.
    for (float t = 0; t < seconds && !game->outcome(); t += kStep) world.Step(kStep);
  }

  engine::World world;
  InkPath* game = nullptr;
};

TEST_F(InkPathTest, APathCostsInkAndDrawingBackGivesItBack) {
  Load("level 1\nink 5\nS...G\n.....\n");
  // Reaching (2, 0) costs 2 of the 5 ink; moving back to (1, 0) removes the last cell and returns
  // 1, which leaves 4.
  Stroke({{0, 0}, {1, 0}, {2, 0}, {1, 0}});
  EXPECT_EQ(game->path(), (std::vector<Cell>{{0, 0}, {1, 0}}));
  EXPECT_EQ(game->inkLeft(), 4);
  EXPECT_FALSE(game->walking()) << "released short of the goal";
}

TEST_F(InkPathTest, WallsAndSkippedCellsAreNotDrawn) {
  Load("level 1\nink 9\nS#..G\n.....\n");
  // (1, 0) is a wall and (2, 1) does not touch the path's end at (0, 1), so both are passed over;
  // (1, 1) does touch it.
  Stroke({{0, 0}, {1, 0}, {0, 1}, {2, 1}, {1, 1}});
  EXPECT_EQ(game->path(), (std::vector<Cell>{{0, 0}, {0, 1}, {1, 1}}));
}

TEST_F(InkPathTest, ACellAlreadyOnThePathIsNotDrawnTwice) {
  Load("level 1\nink 9\nS...G\n.....\n");
  // The last move meets the start, which is on the path but is not the cell before the end, so it
  // counts neither as new nor as drawing back.
  Stroke({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
  EXPECT_EQ(game->path(), (std::vector<Cell>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
}

TEST_F(InkPathTest, TheInkRunsOut) {
  Load("level 1\nink 2\nS...G\n");
  Stroke({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  EXPECT_EQ(game->path().size(), 3u);
  EXPECT_EQ(game->inkLeft(), 0);
  EXPECT_FALSE(game->walking());
}

TEST_F(InkPathTest, APressOffTheStartAndThePathsEndDrawsNothing) {
  Load("level 1\nink 5\nS...G\n");
  Stroke({{2, 0}, {3, 0}, {4, 0}});
  // The start is on the path from the beginning, so a size of 1 means nothing was drawn.
  EXPECT_EQ(game->path().size(), 1u);
  Stroke({{0, 0}, {1, 0}});
  Stroke({{1, 0}, {2, 0}});  // goes on from the end
  EXPECT_EQ(game->path().size(), 3u);
  Stroke({{0, 0}});  // a press on the start draws anew
  EXPECT_EQ(game->path().size(), 1u);
}

TEST_F(InkPathTest, ReleasedOnTheGoalTheMonsterWalksItAndCollectsTheKeys) {
  Load("level 1\nink 6\nS.K.G\n");
  Stroke({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  EXPECT_TRUE(game->walking());
  Run(5);
  ASSERT_TRUE(game->outcome());
  EXPECT_TRUE(game->outcome()->won);
  EXPECT_EQ(game->keysCollected(), 1);
}

TEST_F(InkPathTest, AKeyLeftBehindLoses) {
  Load("level 1\nink 6\nS...G\n..K..\n");
  // The stroke follows the top row and passes the key at (2, 1) without touching it.
  Stroke({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  Run(5);
  ASSERT_TRUE(game->outcome());
  EXPECT_EQ(game->outcome()->why, "1 key left behind");
}

TEST_F(InkPathTest, AHazardOnThePathEndsTheWalkThere) {
  Load("level 1\nink 6\nS.X.G\n");
  // A hazard can be drawn over; the loss comes when the walk reaches it.
  Stroke({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  Run(5);
  ASSERT_TRUE(game->outcome());
  EXPECT_EQ(game->outcome()->why, "Your monster stepped on a hazard!");
}

TEST_F(InkPathTest, AStoppedClockStopsTheWalk) {
  Load("level 1\nink 6\nS...G\n");
  Stroke({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  world.clock().SetTimeScale(0);
  // At scale zero this runs the full five seconds, and the walk is still there to finish once the
  // scale is 1 again.
  Run(5);
  EXPECT_FALSE(game->outcome());
  world.clock().SetTimeScale(1);
  Run(5);
  EXPECT_TRUE(game->outcome());
}

}  // namespace
