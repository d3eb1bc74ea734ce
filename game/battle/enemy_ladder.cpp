/*
 * Looks a battle up in the ladder by its number and scales the last rung for numbers past the end.
 */
#include "game/battle/enemy_ladder.h"

#include <cmath>
#include <limits>

namespace {

int ScaledStat(int value, double factor) {
  const double scaled = std::round(static_cast<double>(value) * factor);
  // Compared as a double before the cast, because casting a value beyond int's range is undefined;
  // such stats stay at the int maximum.
  return scaled >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(scaled);
}

}  // namespace

Enemy OpponentOfBattle(const std::vector<Enemy>& enemies, int battle) {
  if (enemies.empty()) return {};
  const int rungs = static_cast<int>(enemies.size());
  if (battle < 1) return enemies.front();
  if (battle <= rungs) return enemies[static_cast<std::size_t>(battle - 1)];
  Enemy beyond = enemies.back();
  // With 10 rungs, battle 12 gives 1.25 * 1.25 = 1.5625, so 1000 health becomes 1563.
  const double factor = std::pow(kBeyondLadderGrowth, battle - rungs);
  beyond.hp = ScaledStat(beyond.hp, factor);
  beyond.atk = ScaledStat(beyond.atk, factor);
  beyond.reward = static_cast<float>(static_cast<double>(beyond.reward) * factor);
  beyond.level = battle;
  return beyond;
}
