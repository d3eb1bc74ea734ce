// The game killed with SIGKILL after two minutes of play, when no pause, focus loss or
// quit ever saved it, restarts with at most the last autosave interval lost.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/driver/core_commands.h"
#include "app/driver/driver.h"
#include "app/driver/playground_commands.h"
#include "engine/temp_folder.h"
#include "game/core/game_values.h"
#include "killed_game.h"

namespace app {
namespace {

constexpr float kPlayedSeconds = 125;

// The game as the headless driver runs it, printing to `out`.
struct DrivenGame {
  DrivenGame(const AppOptions& options, std::ostream& out)
      : driver([&options] { return std::make_unique<GameSession>(options); }, out) {
    RegisterCoreCommands(driver);
    RegisterPlaygroundCommands(driver);
  }
  Driver driver;
};

// The "state" object of the last line of `printed`.
Json LastState(const std::string& printed) {
  std::istringstream lines(printed);
  std::string line, last;
  while (std::getline(lines, line)) last = line;
  return Json::parse(last).at("state");
}

TEST(AutosaveKill, AGameKilledAfterTwoMinutesLosesAtMostTheLastInterval) {
  TempFolder folder;
  AppOptions options;
  options.dataDir = folder / "data";
  options.quietLog = true;

  const KilledGameReport report = RunUntilKilled([&options](int reportEnd) {
    std::ostringstream out;
    DrivenGame game(options, out);
    game.driver.session().RunUntilPlayground(Driver::kFixedStep);
    game.driver.RunLine("advance " + std::to_string(kPlayedSeconds));
    game.driver.RunLine("state");
    ReportAndAwaitKill(reportEnd, out.str());  // still running, never saving on a quit
  });
  ASSERT_EQ(report.failed, "");
  const Json killed = LastState(report.text);

  std::ostringstream out;
  DrivenGame game(options, out);
  game.driver.session().RunUntilPlayground(Driver::kFixedStep);
  game.driver.RunLine("state");
  const Json restored = LastState(out.str());
  SCOPED_TRACE("killed: " + killed.dump() + "\nrestored: " + restored.dump());

  const float interval = GameValues::kDefaultAutosaveSeconds;
  EXPECT_GE(restored.at("playTime").get<double>(), killed.at("playTime").get<double>() - interval);
  EXPECT_LE(restored.at("playTime").get<double>(), killed.at("playTime").get<double>());
  EXPECT_GT(restored.at("gold").get<double>(), 0) << "two minutes of income were kept";
  EXPECT_LE(restored.at("gold").get<double>(), killed.at("gold").get<double>());
  EXPECT_EQ(restored.at("highestMonsterLevel"), killed.at("highestMonsterLevel"));
}

}  // namespace
}  // namespace app
