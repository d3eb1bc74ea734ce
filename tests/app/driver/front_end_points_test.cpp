// The commands another front end's tests use to play and check the game as the driver
// sees it: where a finger makes a drag, and what a picture shows at a platform.

#include <gtest/gtest.h>

#include "app/driver/playground_commands.h"
#include "app/driver_fixture.h"

namespace app {
namespace {

class FrontEndPoints : public DriverTest {
 protected:
  void RegisterMoreCommands(Driver& driver) override { RegisterPlaygroundCommands(driver); }
};

TEST_F(FrontEndPoints, ADragPathIsTheDragTheDriverMakes) {
  const auto lines = Run("await-scene Playground\ndragpath 4 7\ndrag 4 7\nfield\n");
  const Json& path = lines[lines.size() - 3].at("dragpath");
  const Json& dragged = lines[lines.size() - 2].at("dragged");
  EXPECT_EQ(path.at("start"), dragged.at("start"));
  EXPECT_EQ(path.at("end"), dragged.at("end"));
  // The drag along that path merged the two level-1 monsters of a new game.
  EXPECT_EQ(lines.back().at("field").at("levels")[7], 2);
  EXPECT_EQ(lines.back().at("field").at("levels")[4], 0);
}

TEST_F(FrontEndPoints, LooksGivesTheStoneAndTheMonsterOnAPlatform) {
  const auto lines = Run("await-scene Playground\nframes 2\nlooks 4\nlooks 5\nlooks 16\ndragpath 5 4\n");
  const Json& standing = lines[lines.size() - 4].at("looks");
  const Json& empty = lines[lines.size() - 3].at("looks");
  EXPECT_EQ(standing.at("platform"), 4);
  ASSERT_TRUE(standing.at("body").is_object());
  EXPECT_EQ(standing.at("body").at("color").size(), 3u);
  EXPECT_TRUE(empty.at("body").is_null()) << "platform 5 is empty on a new game";
  // Both stand on the 540x960 screen.
  for (const Json* looks : {&standing, &empty}) {
    const Json& at = looks->at("stone").at("at");
    EXPECT_GT(at[0].get<double>(), 0);
    EXPECT_LT(at[0].get<double>(), 540);
    EXPECT_GT(at[1].get<double>(), 0);
    EXPECT_LT(at[1].get<double>(), 960);
  }
  EXPECT_EQ(lines[lines.size() - 2].at("error"), "platforms are numbered 0 to 15");
  EXPECT_EQ(lines.back().at("error"), "no monster on platform 5");
}

}  // namespace
}  // namespace app
