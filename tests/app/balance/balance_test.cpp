#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/balance/active_player.h"
#include "app/balance/balance_chart.h"
#include "app/balance/balance_record.h"
#include "app/game_session.h"
#include "app/window/text_cache.h"

namespace app {
namespace {

std::filesystem::path TestFolder() {
  const auto folder = std::filesystem::path(::testing::TempDir()) /
                      ("balance-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

BalanceRecord PlayMinutes(int minutes, const std::filesystem::path& folder) {
  AppOptions options;
  options.dataDir = folder / "data";
  options.quietLog = true;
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

}  // namespace
}  // namespace app
