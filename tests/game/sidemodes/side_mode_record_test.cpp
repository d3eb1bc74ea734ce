/*
 * Checks what the end of a level writes to the settings and what it pays into the saved merge
 * game. A test stores a merge game, finishes levels through SideModeRecord, then reads the gold
 * and the counters back. The world can be rebuilt on the same folder, which shows what reached the
 * disk rather than what was held in memory. Payment is tracked per level and per mode, while wins
 * and losses are counted on each finish.
 */
#include "game/sidemodes/side_mode_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/storage/json_record.h"
#include "engine/temp_folder.h"
#include "game/core/save_system.h"

namespace {

// A float, so the expected sums widen it to double in the same way before multiplying; a double
// literal 0.1 would differ slightly.
constexpr float kShare = 0.1f;

// A world on a settings file in a temp folder; a second one on the same folder is the
// game started again.
class SideModeRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }

  void Restart() {
    // The assignment destroys the old world before the new one attaches the file, so two worlds
    // never share it.
    world_ = std::make_unique<engine::World>();
    world_->log().SetEcho(false);
    world_->settings().AttachFile(folder_ / "settings.json", world_->log());
  }

  // A saved merge game with `gold` and a level reward of `reward`.
  void SaveMergeGame(double gold, double reward) {
    GameData record;
    record.gold = gold;
    record.reward = reward;
    record.level = 4;
    record.monstersOnField = std::vector<int>(GameData::kPlatformCount, 0);
    ASSERT_TRUE(SaveSystem::StoreGame(*world_, record));
  }

  double SavedGold() {
    const std::optional<GameData> record = SaveSystem::LoadGame(*world_);
    // Minus one marks a missing record; no test saves that amount, so it cannot pass for a real
    // balance.
    return record ? record->gold : -1;
  }

  LevelEndReport Finish(int level, bool won) {
    return SideModeRecord::FinishLevel(*world_, kShadowTagKeys, level, won, kShare);
  }

  int Stored(std::string_view key) { return world_->settings().GetInt(key); }

  // Declared before the world so that it is destroyed after it, and the settings file's folder
  // outlasts its user.
  TempFolder folder_;
  std::unique_ptr<engine::World> world_;
};

TEST_F(SideModeRecordTest, AWinCountsRaisesTheLevelAndPaysTheShareOfTheLevelReward) {
  SaveMergeGame(1000, 750);
  const LevelEndReport report = Finish(1, true);
  EXPECT_EQ(report.reward, LevelEndReport::Reward::Paid);
  // A tenth of 750 is 75, which takes the saved gold from 1000 to 1075.
  EXPECT_DOUBLE_EQ(report.gold, 750 * static_cast<double>(kShare));
  EXPECT_DOUBLE_EQ(SavedGold(), 1000 + 750 * static_cast<double>(kShare));
  EXPECT_EQ(Stored(kShadowTagKeys.win), 1);
  EXPECT_EQ(Stored(kShadowTagKeys.lose), 0);
  EXPECT_EQ(Stored(kShadowTagKeys.levelNumber), 1);
}

TEST_F(SideModeRecordTest, ALossCountsAndNeverPays) {
  SaveMergeGame(1000, 750);
  const LevelEndReport report = Finish(1, false);
  EXPECT_EQ(report.reward, LevelEndReport::Reward::None);
  EXPECT_DOUBLE_EQ(SavedGold(), 1000);
  EXPECT_EQ(Stored(kShadowTagKeys.lose), 1);
  EXPECT_EQ(Stored(kShadowTagKeys.levelNumber), 0);
  // The loss does not use up the level's reward either.
  EXPECT_EQ(Finish(1, true).reward, LevelEndReport::Reward::Paid);
}

TEST_F(SideModeRecordTest, EachLevelPaysOnceEvenAcrossARestart) {
  SaveMergeGame(0, 500);
  ASSERT_EQ(Finish(1, true).reward, LevelEndReport::Reward::Paid);
  const double afterFirst = SavedGold();

  Restart();
  EXPECT_DOUBLE_EQ(SavedGold(), afterFirst) << "the payment reached the disk";
  // The new world can know about the earlier payment only from the file.
  EXPECT_EQ(Finish(1, true).reward, LevelEndReport::Reward::AlreadyPaid);
  EXPECT_DOUBLE_EQ(SavedGold(), afterFirst);
  EXPECT_EQ(Stored(kShadowTagKeys.win), 2) << "a replayed win still counts as a win";

  // Level 2 has its own payment, so the balance goes from 50 to 100.
  EXPECT_EQ(Finish(2, true).reward, LevelEndReport::Reward::Paid);
  EXPECT_DOUBLE_EQ(SavedGold(), afterFirst + 500 * static_cast<double>(kShare));
  EXPECT_EQ(Stored(kShadowTagKeys.levelNumber), 2);
}

TEST_F(SideModeRecordTest, WithNoMergeGameNothingIsPaidAndTheLevelStaysUnpaid) {
  // The refusal must not mark the level as paid, or the same finish after the save below would
  // earn nothing. With a merge game of 10 gold and a reward of 200, it then ends at 30.
  EXPECT_EQ(Finish(1, true).reward, LevelEndReport::Reward::NoMergeGame);
  EXPECT_FALSE(world_->settings().HasKey("gameData")) << "no record is made up";
  SaveMergeGame(10, 200);
  EXPECT_EQ(Finish(1, true).reward, LevelEndReport::Reward::Paid);
  EXPECT_DOUBLE_EQ(SavedGold(), 10 + 200 * static_cast<double>(kShare));
}

TEST_F(SideModeRecordTest, ReplayingAnEarlierLevelKeepsTheLevelsCompleted) {
  SaveMergeGame(0, 100);
  Finish(1, true);
  Finish(2, true);
  // Finishing level 1 last would lower the stored number from 2 to 1 if it were simply
  // overwritten.
  Finish(1, true);
  EXPECT_EQ(SideModeRecord::CompletedLevels(*world_, kShadowTagKeys), 2);
}

TEST_F(SideModeRecordTest, TheModesKeepTheirOwnKeys) {
  SaveMergeGame(0, 100);
  SideModeRecord::FinishLevel(*world_, kMarbleDashKeys, 1, true, kShare);
  SideModeRecord::FinishLevel(*world_, kInkPathKeys, 1, false, kShare);
  // The keys are spelled out here instead of taken from the constants, so renaming one, which
  // would orphan players' saved progress, fails the test.
  EXPECT_EQ(Stored("mbd_win"), 1);
  EXPECT_EQ(Stored("mbd_level_number"), 1);
  EXPECT_EQ(Stored("kx_lose"), 1);
  EXPECT_EQ(Stored("KXLevel"), 0);
  EXPECT_EQ(Stored("sdt_win"), 0);
  // Marble Dash's level 1 was paid; Shadow Tag's is still owed.
  EXPECT_EQ(Finish(1, true).reward, LevelEndReport::Reward::Paid);
}

}  // namespace
