#include "game/core/game_data.h"

#include "game/core/boost_timers.h"
#include "game/core/collection_store.h"
#include "game/core/field_store.h"
#include "game/core/game_values.h"
#include "game/core/instance_lookup.h"
#include "game/core/login_time.h"
#include "game/core/playable_range.h"

#include <limits>

namespace {

std::vector<int> LevelsByPlatform(const FieldStore* spawner) {
  std::vector<int> levels(GameData::kPlatformCount, 0);
  if (!spawner) return levels;
  for (int platform : spawner->occupiedPositions) {
    // The spawner keeps its indices in range; a stray one must not write past the list.
    if (platform < 0 || platform >= GameData::kPlatformCount) continue;
    levels[platform] = spawner->GetMonsterLevel(platform);
  }
  return levels;
}

}  // namespace

GameData::GameData(const GameValues& gameValues, const CollectionStore* collections, const FieldStore* spawner)
    : SavedValues(gameValues),
      highestMonsterLevel(collections ? collections->highestMonsterLevel : 0),
      monstersOnField(LevelsByPlatform(spawner)) {
  lastLogin = LoginTimeNow();
  if (const BoostTimers* boosts = FindInstance<BoostTimers>(gameValues.world())) {
    mergeTimer = boosts->mergeTimer;
    speedTimer = boosts->speedTimer;
  }
}

bool GameData::HoldInPlayableRange(int topMonsterLevel, engine::Log& log) {
  bool moved = false;
  auto hold = [&](auto& field, auto lowest, auto highest, const std::string& name) {
    using Number = std::remove_reference_t<decltype(field)>;
    const Number held = HeldInRange<Number>(field, {lowest, highest}, "Saved " + name, log);
    if (!(held == field)) moved = true;  // NaN too
    field = held;
  };
  constexpr double kMostGold = std::numeric_limits<double>::max();
  constexpr double kInfinite = std::numeric_limits<double>::infinity();
  constexpr float kLongest = std::numeric_limits<float>::max();
  const int topLadderLevel = topMonsterLevel > 0 ? topMonsterLevel : INT_MAX;

  hold(speedLevel, 1, kTopSpeedLevel, "speedLevel");
  hold(monsterLevel, 1, topLadderLevel, "monsterLevel");
  hold(incomeLevel, 1, kTopIncomeLevel, "incomeLevel");
  hold(gold, 0.0, kMostGold, "gold");
  // Targets, rewards and prices pass float range and read as infinity at high levels.
  hold(nextEXP, 0.0, kInfinite, "nextEXP");
  hold(currentEXP, 0.0, kMostGold, "currentEXP");
  hold(level, 1, GameValues::TopPlayerLevel(), "level");
  hold(reward, 0.0, kInfinite, "reward");
  hold(nextSpeedPrice, 0.0, kInfinite, "nextSpeedPrice");
  hold(nextMonsterPrice, 0.0, kInfinite, "nextMonsterPrice");
  hold(nextIncomePrice, 0.0, kInfinite, "nextIncomePrice");
  // Battles go on past the ladder's last rung.
  hold(currentBattle, 1, INT_MAX, "currentBattle");
  hold(newReward, 0.0, kMostGold, "newReward");
  hold(highestMonsterLevel, 1, topLadderLevel, "highestMonsterLevel");
  if (monstersOnField) {
    for (std::size_t i = 0; i < monstersOnField->size(); ++i) {
      hold((*monstersOnField)[i], -1, topLadderLevel, "monstersOnField[" + std::to_string(i) + "]");
    }
  }
  // The countdown runs below 0 by the last frame's step before it is seen as done.
  hold(timeToMiniGame, -kLongest, GameValues::kMiniGameCountdown, "timeToMiniGame");
  hold(mergeTimer, 0.0f, kLongest, "mergeTimer");
  hold(speedTimer, 0.0f, kLongest, "speedTimer");
  // Counted down by the time since the save, then held to its cooldown, on waking.
  hold(freespinTimer, 0.0f, kLongest, "freespinTimer");
  return moved;
}
