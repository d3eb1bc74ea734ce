#include "game/core/game_state_json.h"

#include <charconv>
#include <cstdlib>

#include "game/core/game_values.h"

namespace {

// A float as the double its shortest text names (0.1f prints as 0.1, not as the widened
// 0.10000000149011612), so the printed state reads like the values the game shows.
double Shortest(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
  *end = '\0';
  return std::strtod(text, nullptr);
}

}  // namespace

nlohmann::ordered_json GameStateJson(const GameValues& values) {
  return {
      {"gold", values.gold},
      {"currentEXP", values.currentEXP},
      {"nextEXP", values.nextEXP},
      {"level", values.level},
      {"speedLevel", values.speedLevel},
      {"monsterLevel", values.monsterLevel},
      {"incomeLevel", values.incomeLevel},
      {"nextSpeedPrice", values.nextSpeedPrice},
      {"nextMonsterPrice", values.nextMonsterPrice},
      {"nextIncomePrice", values.nextIncomePrice},
      {"reward", values.reward},
      {"newReward", values.newReward},
      {"playTime", Shortest(values.playTime)},
      {"interDelay", Shortest(values.interDelay)},
      {"inactiveTimer", Shortest(values.inactiveTimer)},
      {"freespinTimer", Shortest(values.freespinTimer)},
      {"timeToMiniGame", Shortest(values.timeToMiniGame)},
      {"currentBattle", values.currentBattle},
  };
}
