/*
 * Exercises the marble in two layers: the bare body's motion, then the whole mode played from
 * level text. The body tests advance a MarbleBody by hand in sixtieth-second steps and compare
 * speeds, bounces and lane limits with the body's own constants. The fixture tests hang a
 * MarbleDash on a lane object, parse a sheet, begin level 1 and step the world until an outcome
 * appears or the time is spent. No pointer input is given there, so what the marble meets depends
 * on the sheet's columns.
 */
#include "game/sidemodes/marble_dash/marble_dash.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"

namespace {

constexpr float kStep = 1.0f / 60;
constexpr float kRadians = 3.14159265f / 180;

// The slope is in degrees. The marble keeps its state between calls, so a second call carries on
// from where the first one left it.
void RollFor(MarbleBody& marble, float slope, float targetX, float seconds) {
  for (float t = 0; t < seconds; t += kStep) marble.Roll(slope, targetX, kStep);
}

TEST(MarbleBody, OnAFlatLaneFrictionHoldsAMarbleAtRest) {
  MarbleBody marble;
  RollFor(marble, 0, 0, 3);
  EXPECT_EQ(marble.position.z, 0);
  EXPECT_EQ(marble.velocity.z, 0);
}

TEST(MarbleBody, DownASlopeItSpeedsUpToWhereDragMeetsGravityLessFriction) {
  MarbleBody marble;
  constexpr float kSlope = 10;
  // At the steady speed drag times speed equals gravity's pull along the slope less friction, so
  // dividing that net pull by the drag constant gives the speed to expect.
  const float terminal = (MarbleBody::kGravity * std::sin(kSlope * kRadians) -
                          MarbleBody::kRollingFriction * MarbleBody::kGravity * std::cos(kSlope * kRadians)) /
                         MarbleBody::kDrag;
  RollFor(marble, kSlope, 0, 1);
  const float early = marble.velocity.z;
  EXPECT_GT(early, 0);
  RollFor(marble, kSlope, 0, 60);
  EXPECT_GT(marble.velocity.z, early);
  EXPECT_NEAR(marble.velocity.z, terminal, terminal * 0.01f);
}

TEST(MarbleBody, ASteeperSlopeRollsFaster) {
  MarbleBody gentle, steep;
  RollFor(gentle, 6, 0, 3);
  RollFor(steep, 12, 0, 3);
  EXPECT_GT(steep.velocity.z, gentle.velocity.z);
  EXPECT_GT(steep.position.z, gentle.position.z);
}

TEST(MarbleBody, ThePullSettlesTheMarbleOverThePointer) {
  MarbleBody marble;
  RollFor(marble, 6, 1.5f, 3);
  EXPECT_NEAR(marble.position.x, 1.5f, 0.01f);
  EXPECT_NEAR(marble.velocity.x, 0, 0.01f);
}

struct BounceCase {
  const char* name;
  engine::Vector3 position, velocity;
  bool throughASide;  // else through a front or back face
};

class MarbleBounce : public ::testing::TestWithParam<BounceCase> {};

// A block of 1 x 1 at the origin; the marble overlaps it by a little from one side.
TEST_P(MarbleBounce, ReversesTheSpeedThroughTheFaceItHitAndKeepsTheOther) {
  const BounceCase& c = GetParam();
  MarbleBody marble;
  marble.position = c.position;
  marble.velocity = c.velocity;
  // The half sizes are 0.5, so a centre at 0.75 lies 0.25 beyond the face, and contact needs a
  // radius larger than that.
  ASSERT_TRUE(marble.Bounce({0, 0, 0}, 0.5f, 0.5f));
  const float e = MarbleBody::kRestitution;
  EXPECT_FLOAT_EQ(marble.velocity.x, c.throughASide ? -c.velocity.x * e : c.velocity.x);
  EXPECT_FLOAT_EQ(marble.velocity.z, c.throughASide ? c.velocity.z : -c.velocity.z * e);
  // A marble left overlapping would have its speed reversed again on the next check and could
  // stick in the block.
  EXPECT_FALSE(marble.Bounce({0, 0, 0}, 0.5f, 0.5f)) << "it was put outside the block";
}

// Each velocity points into the face named. LeftSide, moving at (2, 3), must leave with x at -2
// times the restitution and z still 3.
INSTANTIATE_TEST_SUITE_P(Faces, MarbleBounce,
                         ::testing::Values(BounceCase{"LeftSide", {-0.75f, 0, 0.1f}, {2, 0, 3}, true},
                                           BounceCase{"RightSide", {0.75f, 0, -0.2f}, {-1, 0, 3}, true},
                                           BounceCase{"FrontFace", {0.1f, 0, -0.75f}, {0.5f, 0, 4}, false},
                                           BounceCase{"BackFace", {-0.2f, 0, 0.75f}, {0, 0, -1}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MarbleBody, TheLaneEdgesKeepItOnTheLane) {
  MarbleBody marble;
  marble.position = {2.4f, 0, 1};
  marble.velocity = {3, 0, 1};
  EXPECT_TRUE(marble.KeepWithin(2.5f));
  EXPECT_FLOAT_EQ(marble.position.x, 2.5f - MarbleBody::kRadius);
  EXPECT_FLOAT_EQ(marble.velocity.x, -3 * MarbleBody::kRestitution);
}

class MarbleDashTest : public ::testing::Test {
 protected:
  void Load(const char* text) {
    world.log().SetEcho(false);
    engine::GameObject& lane = world.CreateObject("Lane");
    game = &lane.AddComponent<MarbleDash>();
    // The levels and the lane have to be in place before BeginLevel, which builds on them.
    game->levels = ParseLevelSheets(text).levels;
    game->lane = &lane;
    game->BeginLevel(1);
    game->SetRunning(true);
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds && !game->outcome(); t += kStep) world.Step(kStep);
  }
  engine::World world;
  MarbleDash* game = nullptr;
};

TEST_F(MarbleDashTest, AGapInItsWayEndsTheLevel) {
  // The gap sits in the middle of the five columns, on the second row.
  Load("level 1\nslope 8\n.....\n.._..\n.....\n.....\n");
  Run(10);
  ASSERT_TRUE(game->outcome());
  EXPECT_FALSE(game->outcome()->won);
  EXPECT_EQ(game->outcome()->why, "The marble fell into a gap!");
}

TEST_F(MarbleDashTest, TheFinishCountsTheDots) {
  Load("level 1\nslope 8\ndots 2\n..o..\n.....\n..o..\n.....\n");
  Run(10);
  ASSERT_TRUE(game->outcome());
  EXPECT_TRUE(game->outcome()->won);
  EXPECT_EQ(game->dotsCollected(), 2);
}

TEST_F(MarbleDashTest, TooFewDotsAtTheFinishLoses) {
  // The first dot lies in the outer column, out of the marble's way, so only the middle one is
  // collected and the target of 2 is missed.
  Load("level 1\nslope 8\ndots 2\no....\n.....\n..o..\n.....\n");
  Run(10);
  ASSERT_TRUE(game->outcome());
  EXPECT_FALSE(game->outcome()->won);
  EXPECT_EQ(game->outcome()->why, "Only 1 of 2 gold dots");
}

TEST_F(MarbleDashTest, ABlockStopsTheMarbleHeadOnAndAStoppedClockStopsItAll) {
  // A limit of 100 seconds keeps the countdown from ending the level during the 5 second run.
  Load("level 1\nslope 8\nseconds 100\n.....\n..#..\n.....\n.....\n");
  Run(5);
  EXPECT_FALSE(game->outcome());
  EXPECT_LT(game->marble().position.z, 2 - MarbleBody::kRadius + 1e-3f) << "it rests against the block's face";
  world.clock().SetTimeScale(0);
  const engine::Vector3 at = game->marble().position;
  // The loop counts its own steps rather than the game clock, so it still finishes at time scale
  // zero.
  Run(3);
  EXPECT_EQ(game->marble().position.z, at.z);
}

}  // namespace
