#pragma once
// What a brand-new game starts with. The central record starts from these values; a
// saved game replaces them.

namespace content {

struct NewGameValues {
  double gold = 0;
  int speedLevel = 1;
  int monsterLevel = 1;
  int incomeLevel = 1;
  double newReward = 0;
  bool soundOn = true;
};

inline constexpr NewGameValues kNewGame{};

}  // namespace content
