#pragma once
// What a brand-new game starts with. The central record starts from these values; a
// saved game replaces them. Fields left out keep the record's defaults, and those that
// the central record sets on wake or start (prices, experience target, clocks) are
// overwritten there anyway.

#include "game/core/saved_values.h"

namespace content {

inline SavedValues NewGameValues() {
  SavedValues start;
  start.gold = 0;
  start.speedLevel = 1;
  start.monsterLevel = 1;
  start.incomeLevel = 1;
  start.level = 1;
  start.newReward = 0;
  start.soundOn = true;
  return start;
}

}  // namespace content
