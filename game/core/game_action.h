#pragma once

#include <cstdint>

// Every state change one component announces to others. The numbers are
// fixed: scenes and saved data may refer to them.
enum class GameAction : int32_t {
  ThemeClick = 0,
  CollectionReady = 1,
  Battle = 2,
  Attack = 3,
  WinBattle = 4,
  LoseBattle = 5,
  ChangeShowcase = 6,
  BattleCancel = 7,
  EndBattle = 8,
  Spawn = 9,
  Begin = 10,
  AdFail = 11,
  Combat = 12,
};
