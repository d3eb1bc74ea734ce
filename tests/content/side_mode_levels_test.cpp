/*
 * Checks content::ReadLevels from two sides. One suite feeds it the level text that ships for
 * three side modes and expects at least three levels and an empty log. The other feeds it one
 * small unplayable sheet at a time and expects no levels and a single log line. Each case carries
 * its mode's LevelProblem as a function pointer, so the shared reader and the mode's own rules are
 * tested together, and the world's log is where a refusal shows up.
 */
#include "content/side_mode_levels.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "game/sidemodes/ink_path/ink_path.h"
#include "game/sidemodes/marble_dash/marble_dash.h"
#include "game/sidemodes/shadow_tag/shadow_tag.h"

namespace {

struct ShippedFile {
  // Used twice: as the source name handed to ReadLevels and as the gtest case name, so it must be
  // unique and hold only letters, digits and underscores.
  const char* name;
  std::string_view (*text)();
  std::string (*problemOf)(const LevelSheet&);
};

class ShippedLevelFile : public ::testing::TestWithParam<ShippedFile> {};

// Every level a designer wrote reaches the game: none is refused, none left out.
TEST_P(ShippedLevelFile, IsReadWholeWithoutAComplaint) {
  engine::World world;
  world.log().SetEcho(false);
  const auto levels = content::ReadLevels(world, GetParam().name, GetParam().text(), GetParam().problemOf);
  EXPECT_GE(levels.size(), 3u);
  // The streamed message is evaluated only when the check fails, so front() is not reached on an
  // empty log.
  EXPECT_TRUE(world.log().Lines().empty()) << world.log().Lines().front();
}

INSTANTIATE_TEST_SUITE_P(
    Files, ShippedLevelFile,
    ::testing::Values(ShippedFile{"ShadowTag", content::ShippedShadowTagLevels, ShadowTag::LevelProblem},
                      ShippedFile{"MarbleDash", content::ShippedMarbleDashLevels, MarbleDash::LevelProblem},
                      ShippedFile{"InkPath", content::ShippedInkPathLevels, InkPath::LevelProblem}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadLevel {
  const char* name;
  const char* text;
  std::string (*problemOf)(const LevelSheet&);
  // Compared as a whole line, so a change to the wording in ReadLevels or in a LevelProblem has to
  // be repeated here.
  const char* logged;
};

class UnplayableLevel : public ::testing::TestWithParam<BadLevel> {};

TEST_P(UnplayableLevel, IsLeftOutAndNamedInTheLog) {
  engine::World world;
  world.log().SetEcho(false);
  // This source name is the start of the expected lines below; the two must change together.
  const auto levels = content::ReadLevels(world, "levels.txt", GetParam().text, GetParam().problemOf);
  EXPECT_TRUE(levels.empty());
  // Stops the test here when nothing was logged, because front() on an empty list is undefined.
  ASSERT_EQ(world.log().Lines().size(), 1u);
  EXPECT_EQ(world.log().Lines().front(), GetParam().logged);
}

// The counts in the ShadowTag messages run in the order P, C, R: the rows C.C, .R. and .P. hold
// one P, two C and one R, hence "1, 2 and 1".
INSTANTIATE_TEST_SUITE_P(
    Levels, UnplayableLevel,
    ::testing::Values(
        BadLevel{"TwoChasers", "level 1\nC.C\n.R.\n.P.\n", ShadowTag::LevelProblem,
                 "levels.txt level 1 needs one P, one C and a runner R, has 1, 2 and 1; left out"},
        BadLevel{"NoRunner", "level 1\nC..\n...\n.P.\n", ShadowTag::LevelProblem,
                 "levels.txt level 1 needs one P, one C and a runner R, has 1, 1 and 0; left out"},
        BadLevel{"NoCountdown", "level 1\nseconds 0\nC..\n.R.\n.P.\n", ShadowTag::LevelProblem,
                 "levels.txt level 1 needs seconds above 0; left out"},
        BadLevel{"MarbleStartsInAGap", "level 1\n.....\n.._..\n", MarbleDash::LevelProblem,
                 "levels.txt level 1 the marble's start (the bottom row's middle cell) is not open lane; left out"},
        BadLevel{"FlatLane", "level 1\nslope 0\n...\n", MarbleDash::LevelProblem,
                 "levels.txt level 1 needs a slope between 0 and 45 degrees; left out"},
        BadLevel{"NoGoal", "level 1\nink 3\nS...\n", InkPath::LevelProblem,
                 "levels.txt level 1 has 1 starts and 0 goals instead of one each; left out"},
        BadLevel{"NoInk", "level 1\nS..G\n", InkPath::LevelProblem,
                 "levels.txt level 1 needs ink of 1 or more; left out"},
        // Numbers no int holds.
        BadLevel{"EndlessInk", "level 1\nink 1e30\nS..G\n", InkPath::LevelProblem,
                 "levels.txt level 1 needs ink that can be counted; left out"},
        BadLevel{"InkBelowInt", "level 1\nink -3e9\nS..G\n", InkPath::LevelProblem,
                 "levels.txt level 1 needs ink that can be counted; left out"},
        BadLevel{"EndlessDots", "level 1\ndots 3e9\n...\n", MarbleDash::LevelProblem,
                 "levels.txt level 1 needs a number of dots that can be counted; left out"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
