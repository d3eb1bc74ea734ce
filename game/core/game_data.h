#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "game/core/saved_values.h"

class CollectionStore;
class FieldStore;
class GameValues;

// The whole progress of the merge game as one record, stored as JSON under one
// stored-settings key. Its field list is also the JSON key order, and the one list of the
// record's fields: the JSON reader and writer and the driver's state dump all go by it.
struct GameData : SavedValues {
  static constexpr int kPlatformCount = 16;

  GameData() = default;
  // Takes the progress from the central record, the collection, the spawner and the
  // world's boost timers, and the time of now; a component that is absent contributes
  // its type's defaults.
  GameData(const GameValues& gameValues, const CollectionStore* collections, const FieldStore* spawner);

  // Holds every number to what play can reach, with a log line for each value it moves
  // (see playable_range.h). `topMonsterLevel` is the top of the catalogue's ladder, or 0
  // where no catalogue is at hand (the ladder's levels are then only held from below).
  // True when anything moved.
  bool HoldInPlayableRange(int topMonsterLevel, engine::Log& log);

  int highestMonsterLevel = 0;
  // Level by platform index, 0 for an empty platform, -1 for an index listed as occupied
  // that has no platform. Empty only when a stored text lacked the list.
  std::optional<std::vector<int>> monstersOnField;
  float mergeTimer = 0;
  float speedTimer = 0;

  template <class Visitor>
  void VisitFields(Visitor& v) {
    v("speedLevel", speedLevel);
    v("monsterLevel", monsterLevel);
    v("incomeLevel", incomeLevel);
    v("gold", gold);
    v("nextEXP", nextEXP);
    v("currentEXP", currentEXP);
    v("level", level);
    v("reward", reward);
    v("nextSpeedPrice", nextSpeedPrice);
    v("nextMonsterPrice", nextMonsterPrice);
    v("nextIncomePrice", nextIncomePrice);
    v("currentBattle", currentBattle);
    v("soundOn", soundOn);
    v("newReward", newReward);
    v("highestMonsterLevel", highestMonsterLevel);
    v("monstersOnField", monstersOnField);
    v("timeToMiniGame", timeToMiniGame);
    v("mergeTimer", mergeTimer);
    v("speedTimer", speedTimer);
    v("freespinTimer", freespinTimer);
    v("lastLogin", lastLogin);
  }
};
