#pragma once
// The opponent of a battle number. The authored ladder ends; the battle number does not
// (every collected win adds one), so past the last rung the last opponent returns, a
// fixed factor stronger and richer for every battle beyond the ladder.
#include <vector>

#include "game/playground/monster_records.h"

// Matches the authored ladder's own growth from rung to rung.
inline constexpr double kBeyondLadderGrowth = 1.25;

// A battle number below 1 (a damaged save) fights the first rung. An empty ladder gives
// an empty record.
Enemy OpponentOfBattle(const std::vector<Enemy>& enemies, int battle);
