// Every saved field, each with its own value that no default has, goes from the central
// record, the collection, the spawner and the boost timers to disk and back into a fresh
// game: a field left out in any direction comes back wrong.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/json_record.h"
#include "engine/temp_folder.h"
#include "game/core/game_data.h"
#include "game/core/save_system.h"
#include "playground_fixture.h"

namespace {

using core_test::kStep;
using core_test::Playground;

// Values that differ from every default (0, 1, the wake's 600 and 30) and from each other.
void FillDistinct(GameValues& v) {
  v.speedLevel = 2;
  v.monsterLevel = 3;
  v.incomeLevel = 4;
  v.gold = 5.5;
  v.nextEXP = 6.5;
  v.currentEXP = 7.5;
  v.level = 8;
  v.reward = 9.5;
  v.nextSpeedPrice = 10.5;
  v.nextMonsterPrice = 11.5;
  v.nextIncomePrice = 12.5;
  v.currentBattle = 13;
  v.soundOn = true;
  v.newReward = 14.5;
  v.timeToMiniGame = 15.25f;
  v.freespinTimer = 250.25f;  // within its five minutes, far above the seconds the test takes
  v.playTime = 17.25f;
}

TEST(SaveRoundTrip, EveryFieldComesBackIntoAFreshGame) {
  TempFolder folder;
  std::string storedLogin;
  {
    Playground before;
    before.world.settings().AttachFile(folder / "settings.json", before.world.log());
    before.Build();
    before.world.Step(kStep);
    FillDistinct(*before.values);
    before.collection->highestMonsterLevel = 18;
    before.field->occupiedPositions = {3, 15};
    before.field->levels = {{3, 19}};  // 15 is listed but has no platform
    before.boosts->mergeTimer = 20.25f;
    before.boosts->speedTimer = 21.25f;
    before.world.ApplicationPause(true);
    GameData stored;
    ASSERT_TRUE(engine::FromJson(before.world.settings().GetString("gameData"), stored));
    storedLogin = stored.lastLogin;
  }

  Playground after;
  after.world.settings().AttachFile(folder / "settings.json", after.world.log());
  after.Build();  // wakes: the central record's own fields are copied from the record
  GameValues expected;
  FillDistinct(expected);
  const GameValues& v = *after.values;
  EXPECT_EQ(v.speedLevel, expected.speedLevel);
  EXPECT_EQ(v.monsterLevel, expected.monsterLevel);
  EXPECT_EQ(v.incomeLevel, expected.incomeLevel);
  EXPECT_EQ(v.gold, expected.gold);
  EXPECT_EQ(v.nextEXP, expected.nextEXP);
  EXPECT_EQ(v.currentEXP, expected.currentEXP);
  EXPECT_EQ(v.level, expected.level);
  EXPECT_EQ(v.reward, expected.reward);
  EXPECT_EQ(v.nextSpeedPrice, expected.nextSpeedPrice);
  EXPECT_EQ(v.nextMonsterPrice, expected.nextMonsterPrice);
  EXPECT_EQ(v.nextIncomePrice, expected.nextIncomePrice);
  EXPECT_EQ(v.currentBattle, expected.currentBattle);
  EXPECT_EQ(v.soundOn, expected.soundOn);
  EXPECT_EQ(v.newReward, expected.newReward);
  EXPECT_EQ(v.timeToMiniGame, expected.timeToMiniGame);
  EXPECT_EQ(v.playTime, expected.playTime);
  EXPECT_EQ(v.lastLogin, storedLogin);
  // Less the seconds between the save and now.
  EXPECT_LE(v.freespinTimer, expected.freespinTimer);
  EXPECT_GT(v.freespinTimer, expected.freespinTimer - 60);

  after.world.Step(kStep);  // the first frame restores the rest
  EXPECT_EQ(after.field->loadedMaps,
            (std::vector<std::vector<int>>{{0, 0, 0, 19, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1}}));
  EXPECT_EQ(after.collection->loads, std::vector<int>{18});
  EXPECT_EQ(after.boosts->mergeTimer, 20.25f);
  EXPECT_EQ(after.boosts->speedTimer, 21.25f);
}

}  // namespace
