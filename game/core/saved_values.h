#pragma once

#include <string>

// The central record's part of the save record, held by both under the same names: the
// central record derives from it, and so does the save record, so saving, restoring and
// the new game's start values copy it whole and no field can be left out of one of them.
struct SavedValues {
  // The top levels of the spawn-speed and income upgrades.
  static constexpr int kTopSpeedLevel = 40;
  static constexpr int kTopIncomeLevel = 40;

  int speedLevel = 0;
  int monsterLevel = 0;
  int incomeLevel = 0;
  double gold = 0;
  double nextEXP = 0;
  double currentEXP = 0;
  int level = 0;
  double reward = 0;
  double nextSpeedPrice = 0;
  double nextMonsterPrice = 0;
  double nextIncomePrice = 0;
  int currentBattle = 0;
  bool soundOn = false;
  double newReward = 0;
  float timeToMiniGame = 0;
  float freespinTimer = 0;
  std::string lastLogin;  // date and time of the last save, in the locale's text form
};
