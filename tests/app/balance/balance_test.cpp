#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/balance/active_player.h"
#include "app/balance/balance_chart.h"
#include "app/balance/balance_record.h"
#include "app/game_session.h"
#include "app/window/text_cache.h"
#include "engine/temp_folder.h"
#include "game/playground/monster_collections.h"

namespace app {
namespace {

// A fresh folder each run, so runs side by side never share one.
std::filesystem::path TestFolder() {
  static std::vector<std::unique_ptr<TempFolder>> folders;
  folders.push_back(std::make_unique<TempFolder>());
  return folders.back()->path();
}

AppOptions OptionsIn(const std::filesystem::path& folder) {
  AppOptions options;
  options.dataDir = folder / "data";
  options.quietLog = true;
  return options;
}

BalanceRecord PlayMinutes(int minutes, const std::filesystem::path& folder) {
  const AppOptions options = OptionsIn(folder);
  ActivePlayer player([&options] { return std::make_unique<GameSession>(options); });
  return player.Play(minutes);
}

TEST(ActivePlayer, SamplesEveryMinuteAndPlaysTheGame) {
  const BalanceRecord record = PlayMinutes(2, TestFolder());
  ASSERT_EQ(record.samples.size(), 3u);
  for (int minute = 0; minute <= 2; ++minute) EXPECT_EQ(record.samples[static_cast<size_t>(minute)].minute, minute);
  EXPECT_GT(record.merges, 0);
  // Merges raise the highest level: every merge of two level-L monsters makes L + 1.
  EXPECT_GT(record.samples.back().highestMonsterLevel, 1);
  // Each collected reward is one level.
  EXPECT_EQ(record.samples.back().level, 1 + record.levelRewards);
  ASSERT_TRUE(record.level2.has_value());
  EXPECT_LE(*record.level2, 120);
}

TEST(BalanceRecord, MilestonesKeepTheFirstMomentOnly) {
  BalanceRecord record;
  BalanceSample sample;
  record.NoteMilestones(sample, 10);
  EXPECT_FALSE(record.level2);
  sample.level = 2;
  sample.incomeLevel = 2;
  record.NoteMilestones(sample, 20);
  sample.level = 3;
  record.NoteMilestones(sample, 30);
  EXPECT_EQ(record.level2, 20);
  EXPECT_EQ(record.level3, 30);
  EXPECT_EQ(record.firstIncomeUpgrade, 20);
  EXPECT_FALSE(record.firstSpeedUpgrade);
}

TEST(BalanceOutput, WritesACsvRowPerSampleAndAPngChart) {
  const auto folder = TestFolder();
  BalanceRecord record;
  for (int minute = 0; minute <= 3; ++minute) {
    BalanceSample sample;
    sample.minute = minute;
    sample.gold = 1000.0 * minute;
    sample.level = 1 + minute;
    record.samples.push_back(sample);
  }
  std::string error;
  ASSERT_TRUE(WriteBalanceCsv(folder / "balance.csv", record, &error)) << error;
  std::ifstream csv(folder / "balance.csv");
  std::string header, line;
  std::getline(csv, header);
  EXPECT_EQ(header, "minute,gold,experience,level,highestMonsterLevel,speedLevel,monsterLevel,incomeLevel");
  int rows = 0;
  while (std::getline(csv, line)) ++rows;
  EXPECT_EQ(rows, 4);

  ASSERT_TRUE(WriteBalanceChart(folder / "balance.png", record, FindFontFile(std::nullopt), &error)) << error;
  std::ifstream png(folder / "balance.png", std::ios::binary);
  char signature[8] = {};
  png.read(signature, 8);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST(BalanceOutput, AFolderThatCannotBeWrittenIsAnError) {
  std::string error;
  EXPECT_FALSE(WriteBalanceCsv("/nonexistent-folder/balance.csv", BalanceRecord{}, &error));
  EXPECT_NE(error.find("balance.csv"), std::string::npos);
}

// A new game played as a player would, from the first merge to level 3, opens the
// first battle and wins it by tapping: the prize is credited once and the next
// opponent comes on.
TEST(ActivePlayer, PlaysANewGameToLevelThreeAndWinsTheFirstBattleByTapping) {
  const AppOptions options = OptionsIn(TestFolder());
  ActivePlayer player([&options] { return std::make_unique<GameSession>(options); });
  const double reachedAt = player.PlayUntilLevel(3, 20 * 60);
  EXPECT_GT(reachedAt, 60) << "level 3 takes more than a minute of play";

  // The level-3 collect may have brought an interstitial: the player watches it out.
  for (int frame = 0; frame < 60 * 30 && !player.Command("ads bridge")["shownAd"].is_null(); ++frame) {
    player.Command("frames 1");
  }
  player.Command("advance 1");  // and sees the battle button come up
  const double rewardBefore = player.Command("battle state")["battle"]["newReward"].get<double>();
  const Json opened = player.Command("battle open");
  ASSERT_TRUE(opened.contains("battle")) << opened.dump();
  ASSERT_TRUE(opened["battle"]["open"].get<bool>());
  player.Command("battle attack");
  player.Command("advance 3.5");
  // Tapping keeps the power gauge up until the finishing blow takes the tap button away.
  for (int round = 0; round < 200; ++round) {
    const Json reply = player.Command("battle tap 8");
    if (!reply.contains("battle") || reply["battle"]["outcome"] != "undecided") break;
  }
  const Json battle = player.Command("battle run")["battle"];
  ASSERT_EQ(battle["outcome"], "won");
  ASSERT_EQ(battle["battle"], 1);
  const MonsterCollections* ladder = MonsterCollections::instance.get();
  ASSERT_NE(ladder, nullptr);
  ASSERT_FALSE(ladder->enemies.empty());
  const double prize = ladder->enemies.front().reward;

  player.Command("advance 2");
  player.Command("click WinCollectButton");
  player.Command("advance 2");
  const Json after = player.Command("battle state")["battle"];
  EXPECT_EQ(after["battle"], 2);
  EXPECT_EQ(after["winStreak"], 1);
  EXPECT_EQ(after["outcome"], "undecided");
  // Collected once: the pending reward grew by the first opponent's prize, once.
  EXPECT_DOUBLE_EQ(after["newReward"].get<double>() - rewardBefore, prize);
}

}  // namespace
}  // namespace app
