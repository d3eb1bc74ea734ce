// The game killed with SIGKILL, then restarted on the same data folder.
// - A reward is shown and a pause, a focus loss or an autosave saves the game inside the
//   1.9 s before it reaches gold: the reward is in gold exactly once.
// - A watched video pays for a change and the game is killed before any pause or
//   autosave: the change is kept.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/ads_commands.h"
#include "app/driver/battle_commands.h"
#include "app/driver/bonus_commands.h"
#include "app/driver/core_commands.h"
#include "app/driver/driver.h"
#include "app/driver/playground_commands.h"
#include "app/driver/scene_commands.h"
#include "app/driver/sidemode_commands.h"
#include "engine/base/date_time.h"
#include "engine/base/locale.h"
#include "engine/core/world.h"
#include "engine/storage/json_record.h"
#include "engine/temp_folder.h"
#include "game/core/game_values.h"
#include "game/core/save_system.h"
#include "game/playground/offline_reward_manager.h"
#include "killed_game.h"

namespace app {
namespace {

// The game as the headless driver runs it.
struct DrivenGame {
  explicit DrivenGame(const AppOptions& options)
      : driver([&options] { return std::make_unique<GameSession>(options); }, out) {
    RegisterCoreCommands(driver);
    RegisterPlaygroundCommands(driver);
    RegisterAdsCommands(driver);
    RegisterBattleCommands(driver);
    RegisterBonusCommands(driver);
    RegisterSideModeCommands(driver);
    RegisterSceneCommands(driver);
  }

  // Runs driver lines; the first that prints an error is kept in `failed`.
  void Do(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      out.str("");
      driver.RunLine(line);
      if (failed.empty() && out.str().find("\"error\"") != std::string::npos) failed = line + ": " + out.str();
    }
  }

  bool RunUntilPlayground() {
    const bool up = driver.session().RunUntilPlayground(Driver::kFixedStep);
    driver.StepFrames(2);  // the first frame restores the saved game
    return up;
  }

  // What a reward raises and income leaves alone: income adds the same to gold and to
  // experience, a reward to gold (or the battle winnings) only.
  static double RewardMeasure(const SavedValues& values) { return values.gold + values.newReward - values.currentEXP; }

  std::ostringstream out;
  Driver driver;
  std::string failed;
};

// What the killed process reports: the measure just after the reward was shown, before
// it was credited; the amount it offered; and what went wrong, if anything.
struct Report {
  double measure = 0;
  double offered = 0;
  std::string failed;
};

Json ToJson(const Report& report) {
  return {{"measure", report.measure}, {"offered", report.offered}, {"failed", report.failed}};
}

// The write end of the pipe on which the game about to be killed reports.
int reportPipe = -1;

// Called by the game about to be killed, while it still runs: hands over its report
// and waits for the kill (a quit would save and credit what is pending).
[[noreturn]] void ReportAndAwaitKill(const Json& report) { app::ReportAndAwaitKill(reportPipe, report.dump()); }

// Runs `play` in a child process, which ends in ReportAndAwaitKill, kills the child
// with SIGKILL and returns its report.
Json ReportOfKilledGame(const std::function<void()>& play) {
  const KilledGameReport killed = RunUntilKilled([&play](int reportEnd) {
    reportPipe = reportEnd;
    play();
  });
  return killed.failed.empty() ? Json::parse(killed.text) : Json{{"failed", killed.failed}};
}

struct RewardPath {
  const char* name;
  // Played in the process that is killed: shows the reward, saves inside its delay and
  // reports.
  std::function<void(const AppOptions&)> showAndSave;
  // The amount that must reach gold once, from the report.
  std::function<double(const Report&)> amount;
};

Report Measured(DrivenGame& game, double offered = 0) {
  return {DrivenGame::RewardMeasure(*GameValues::values), offered, game.failed};
}

void OfflineCollect(const AppOptions& options) {
  {
    DrivenGame first(options);
    first.RunUntilPlayground();
    first.Do({"advance 1"});
  }  // quits, with its save
  DrivenGame game(options);
  engine::Settings& settings = game.driver.world().settings();
  GameData record;
  engine::FromJson(settings.GetString("gameData"), record);
  const auto twoHoursAgo = engine::DateTime::FromEpochSeconds(engine::DateTime::Now().ToEpochSeconds() - 7200);
  record.lastLogin = engine::Locale::Current().FormatGeneral(twoHoursAgo);
  settings.SetString("gameData", engine::ToJson(record));
  game.RunUntilPlayground();
  const double offered = OfflineRewardManager::instance ? OfflineRewardManager::instance->rewardGold : 0;
  game.Do({"click OfflineCollectButton"});
  Report report = Measured(game, offered);
  game.Do({"advance 0.5", "pause true"});
  report.failed = game.failed;
  ReportAndAwaitKill(ToJson(report));
}

void LevelCollect(const AppOptions& options) {
  DrivenGame game(options);
  game.RunUntilPlayground();
  GameValues::values->currentEXP = GameValues::values->nextEXP;
  game.Do({"frames 1", "click LevelUpButton", "frames 1", "click GetCoinButton"});
  Report report = Measured(game);
  game.Do({"advance 0.5", "pause true"});
  report.failed = game.failed;
  ReportAndAwaitKill(ToJson(report));
}

void WheelPrize(const AppOptions& options) {
  DrivenGame game(options);
  game.driver.world().settings().SetFloat(GameValues::kAutosaveSecondsKey, 1);
  game.RunUntilPlayground();
  game.Do({"click WheelButton", "frames 1", "wheel spin free 3", "advance 4.05"});
  Report report = Measured(game);
  // An autosave comes within a second.
  game.Do({"advance 1.2"});
  report.failed = game.failed;
  ReportAndAwaitKill(ToJson(report));
}

void BattlePrize(const AppOptions& options) {
  DrivenGame game(options);
  game.RunUntilPlayground();
  game.Do({"battle ready 3 8", "battle open", "battle attack", "battle run", "click WinCollectButton"});
  Report report = Measured(game);
  game.Do({"advance 0.5", "focus false"});
  report.failed = game.failed;
  ReportAndAwaitKill(ToJson(report));
}

void SideModeReward(const AppOptions& options) {
  DrivenGame game(options);
  game.RunUntilPlayground();
  game.Do({"pause true", "pause false"});
  // The level's reward is paid into the saved merge game.
  std::optional<GameData> saved = SaveSystem::LoadGame(game.driver.world());
  Report report{saved ? DrivenGame::RewardMeasure(*saved) : 0, 0, ""};
  game.Do({"sidemode open 4", "click StartPlay", "marble steer 0", "sidemode run 60", "pause true"});
  report.failed = game.failed;
  ReportAndAwaitKill(ToJson(report));
}

const RewardPath kPaths[] = {
    // The plain amount offered for two hours away.
    {"OfflineCollect", OfflineCollect, [](const Report& report) { return report.offered; }},
    // The level-1 reward.
    {"LevelCollect", LevelCollect, [](const Report&) { return 150.00000596046448; }},
    // Seed 3 draws half the dearest upgrade price, 55,000 / 2.
    {"WheelPrize", WheelPrize, [](const Report&) { return 27500.0; }},
    // The prize of battle 1, pending as battle winnings when the game was killed.
    {"BattlePrize", BattlePrize, [](const Report&) { return 9000.0; }},
    // Marble Dash level 1: a tenth of the merge game's level-1 reward.
    {"SideModeReward", SideModeReward, [](const Report&) { return 15.000000819563875; }},
};

void PrintTo(const RewardPath& path, std::ostream* out) { *out << path.name; }

class RewardKill : public ::testing::TestWithParam<RewardPath> {};

TEST_P(RewardKill, TheRewardIsInGoldExactlyOnceAfterTheRestart) {
  const RewardPath& path = GetParam();
  TempFolder folder;
  AppOptions options;
  options.dataDir = folder / "data";
  options.quietLog = true;
  const Json killed = ReportOfKilledGame([&] { path.showAndSave(options); });
  ASSERT_EQ(killed["failed"], "");
  Report report{killed["measure"].get<double>(), killed["offered"].get<double>(), ""};
  ASSERT_GT(path.amount(report), 0);

  DrivenGame restarted(options);
  ASSERT_TRUE(restarted.RunUntilPlayground());
  const double expected = report.measure + path.amount(report);
  EXPECT_DOUBLE_EQ(DrivenGame::RewardMeasure(*GameValues::values), expected);
  restarted.Do({"advance 3"});
  EXPECT_DOUBLE_EQ(DrivenGame::RewardMeasure(*GameValues::values), expected) << "and credited once only";
}

INSTANTIATE_TEST_SUITE_P(Paths, RewardKill, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<RewardPath>& info) { return info.param.name; });

struct PaidChange {
  const char* name;
  // Played in the process that is killed: a watched video pays for a change, and the
  // game reports with no pause, focus loss or autosave after it.
  std::function<void(const AppOptions&)> buyByVideo;
  // Checks the restarted game against what the killed one reported.
  std::function<void(DrivenGame&, const Json&)> expectKept;
};

// The ad system started and a video loaded; the viewer watches when told to.
const std::vector<std::string> kVideoReady = {"ads start", "advance 2", "ads viewer player"};

void UnlockSideMode(const AppOptions& options) {
  DrivenGame game(options);
  game.RunUntilPlayground();
  game.Do(kVideoReady);
  game.Do({"load-scene Hub", "await-scene Hub", "click ShadowTagUnlock", "advance 1", "ads watch"});
  ReportAndAwaitKill({{"failed", game.failed}});
}

void UpgradeByVideo(const AppOptions& options) {
  DrivenGame game(options);
  game.RunUntilPlayground();
  GameValues::values->gold = 0;
  game.Do(kVideoReady);
  game.Do({"advance 3.5", "click SpeedUpgrade", "advance 1", "ads watch"});
  ReportAndAwaitKill({{"failed", game.failed}, {"speedLevel", GameValues::values->speedLevel}});
}

void PaidWheelSpin(const AppOptions& options) {
  DrivenGame game(options);
  game.RunUntilPlayground();
  game.Do(kVideoReady);
  game.Do({"click WheelButton", "frames 1", "wheel spin paid 3", "advance 1", "ads watch"});
  const double measure = DrivenGame::RewardMeasure(*GameValues::values);
  game.Do({"advance 4.1"});  // the wheel stops and grants its prize
  ReportAndAwaitKill({{"failed", game.failed}, {"measure", measure}});
}

const PaidChange kPaidChanges[] = {
    {"SideModeUnlock", UnlockSideMode,
     [](DrivenGame& restarted, const Json&) { EXPECT_EQ(restarted.driver.world().settings().GetInt("unlock1"), 1); }},
    {"UpgradeByVideo", UpgradeByVideo,
     [](DrivenGame& restarted, const Json& killed) {
       ASSERT_EQ(killed["speedLevel"], 2);
       ASSERT_TRUE(restarted.RunUntilPlayground());
       EXPECT_EQ(GameValues::values->speedLevel, 2);
     }},
    // Seed 3 draws half the dearest upgrade price, 55,000 / 2, paid once the wheel stops.
    {"PaidWheelSpin", PaidWheelSpin,
     [](DrivenGame& restarted, const Json& killed) {
       ASSERT_TRUE(restarted.RunUntilPlayground());
       EXPECT_DOUBLE_EQ(DrivenGame::RewardMeasure(*GameValues::values), killed["measure"].get<double>() + 27500);
     }},
};

void PrintTo(const PaidChange& change, std::ostream* out) { *out << change.name; }

class VideoPurchaseKill : public ::testing::TestWithParam<PaidChange> {};

TEST_P(VideoPurchaseKill, WhatTheVideoPaidForSurvivesAKillBeforeAnyOtherSave) {
  const PaidChange& change = GetParam();
  TempFolder folder;
  AppOptions options;
  options.dataDir = folder / "data";
  options.quietLog = true;
  const Json killed = ReportOfKilledGame([&] { change.buyByVideo(options); });
  ASSERT_EQ(killed["failed"], "");
  DrivenGame restarted(options);
  change.expectKept(restarted, killed);
}

INSTANTIATE_TEST_SUITE_P(Changes, VideoPurchaseKill, ::testing::ValuesIn(kPaidChanges),
                         [](const ::testing::TestParamInfo<PaidChange>& info) { return info.param.name; });

}  // namespace
}  // namespace app
