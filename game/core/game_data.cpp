#include "game/core/game_data.h"

#include "game/core/boost_timers.h"
#include "game/core/collection_store.h"
#include "game/core/field_store.h"
#include "game/core/game_values.h"
#include "game/core/instance_lookup.h"
#include "game/core/login_time.h"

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

GameData::GameData(const GameValues& gameValues, const CollectionStore* collections,
                   const FieldStore* spawner)
    : SavedValues(gameValues),
      highestMonsterLevel(collections ? collections->highestMonsterLevel : 0),
      monstersOnField(LevelsByPlatform(spawner)) {
  lastLogin = LoginTimeNow();
  if (const BoostTimers* boosts = FindInstance<BoostTimers>(gameValues.world())) {
    mergeTimer = boosts->mergeTimer;
    speedTimer = boosts->speedTimer;
  }
}
