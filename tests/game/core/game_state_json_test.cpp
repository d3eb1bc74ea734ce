/*
 * Compares the JSON text of a fully filled GameValues with one literal string, so key order, key
 * names and number formatting are all checked together.
 */
#include "game/core/game_state_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/core/game_values.h"

namespace {

TEST(GameStateJson, PrintsTheCentralRecordInAFixedOrderWithFloatsAsWritten) {
  GameValues values;
  values.gold = 1234.5;
  values.currentEXP = 20;
  values.nextEXP = 2500;
  values.level = 2;
  values.speedLevel = 3;
  values.monsterLevel = 4;
  values.incomeLevel = 5;
  values.nextSpeedPrice = 120000;
  // Ends in 31/32, which binary floating point holds exactly, so the digits must come back
  // unchanged.
  values.nextMonsterPrice = 323999.96875;
  values.nextIncomePrice = 495000;
  values.reward = 0.25;
  values.newReward = 700;
  // Widened to double this would print as 0.10000000149011612; the expected text needs the
  // shortest digits that identify the float.
  values.playTime = 0.1f;
  values.interDelay = 30;
  values.inactiveTimer = 1.5f;
  values.freespinTimer = 0;
  values.timeToMiniGame = 599.9f;
  values.currentBattle = 6;

  EXPECT_EQ(GameStateJson(values).dump(),
            "{\"gold\":1234.5,\"currentEXP\":20.0,\"nextEXP\":2500.0,\"level\":2,"
            "\"speedLevel\":3,\"monsterLevel\":4,\"incomeLevel\":5,"
            "\"nextSpeedPrice\":120000.0,\"nextMonsterPrice\":323999.96875,"
            "\"nextIncomePrice\":495000.0,\"reward\":0.25,\"newReward\":700.0,"
            "\"playTime\":0.1,\"interDelay\":30.0,\"inactiveTimer\":1.5,\"freespinTimer\":0.0,"
            "\"timeToMiniGame\":599.9,\"currentBattle\":6}");
}

}  // namespace
