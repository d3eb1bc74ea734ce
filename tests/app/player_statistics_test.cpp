// The statistics follow what the player does: merges, gold earned (not spent), wheel
// spins and battles through the whole game, each kept as its own stored setting.

#include "game/core/player_statistics.h"

#include <gtest/gtest.h>

#include <string>

#include "app/driver/battle_commands.h"
#include "app/driver/bonus_commands.h"
#include "app/driver/playground_commands.h"
#include "driver_fixture.h"

namespace app {
namespace {

class PlayerStatisticsTest : public DriverTest {
 protected:
  void RegisterMoreCommands(Driver& driver) override {
    RegisterPlaygroundCommands(driver);
    RegisterBonusCommands(driver);
    RegisterBattleCommands(driver);
  }
};

TEST_F(PlayerStatisticsTest, AMergeAndTheIncomeAfterItAreCounted) {
  const auto lines = Run("await-scene Playground\nframes 4\nsettings\nstate\ndrag 4 7\nadvance 10\nstate\nsettings\n");
  const Json& before = lines[2]["settings"];
  EXPECT_FALSE(before.contains("stats.merges"));
  EXPECT_FALSE(before.value("stats.began", "").empty()) << "a new save is dated";
  const Json& after = lines[7]["settings"];
  EXPECT_EQ(after["stats.merges"], 1);
  const double earned = lines[6]["state"]["gold"].get<double>() - lines[3]["state"]["gold"].get<double>();
  ASSERT_GT(earned, 52);  // the merge bonus and some income
  EXPECT_NEAR(after["stats.goldEarned"].get<double>(), earned, earned * 1e-6);
}

TEST_F(PlayerStatisticsTest, AWheelSpinCounts) {
  const auto lines = Run("await-scene Playground\nframes 4\nwheel spin free 8\nadvance 5\nsettings\n");
  EXPECT_EQ(lines.back()["settings"]["stats.wheelSpins"], 1);
}

TEST_F(PlayerStatisticsTest, AWonBattleIsCounted) {
  const auto lines =
      Run("await-scene Playground\nbattle ready 3 3\nbattle open\nbattle attack\nadvance 3.5\nbattle tap 8\n"
          "battle run\nsettings\n");
  const Json& settings = lines.back()["settings"];
  EXPECT_EQ(settings["stats.battlesWon"], 1);
  EXPECT_FALSE(settings.contains("stats.battlesLost"));
}

}  // namespace
}  // namespace app
