/*
 * Tracks the highest monster level reached and its record, and looks records up by level. Loading
 * and raising both end in SetStrongestMonster, which refreshes the record and reports the unlock.
 */
#include "game/playground/monster_collections.h"

#include "game/core/game_values.h"
#include "game/core/instance_lookup.h"
#include "game/playground/collection_entries.h"
#include "game/remote/analytic_manager.h"

void MonsterCollections::Awake() {
  instance = this;
  highestMonsterLevel = 1;
}

void MonsterCollections::LoadCollection(int highest) {
  highestMonsterLevel = highest;
  // The browser gets every record, locked or not; it tells them apart by itself.
  if (CollectionEntries* entries = FindInstance<CollectionEntries>(world())) {
    for (std::size_t i = 0; i < allies.size(); ++i) entries->AddToCollection();
  }
  NotifyObserver(GameAction::CollectionReady);
  SetStrongestMonster();
}

void MonsterCollections::SetStrongestMonster() {
  const int highest = highestMonsterLevel;
  strongestMonster = &AllyOfLevel(highest);
  // A level the ladder does not have is no unlock worth reporting.
  if (!HasLevel(highest)) return;
  const GameValues* values = GameValues::values.get();
  AnalyticManager::LogEventCharacterUnlock(highest, values ? values->playTime : 0);
}

bool MonsterCollections::RaiseHighestMonsterLevel(int level) {
  // An equal or lower level changes nothing, so repeated merges into a known level report no new
  // unlock.
  if (highestMonsterLevel >= level) return false;
  // Must be stored first: SetStrongestMonster reads the level from this field.
  highestMonsterLevel = level;
  SetStrongestMonster();
  return true;
}

bool MonsterCollections::HasLevel(int level) const { return level >= 1 && level <= static_cast<int>(allies.size()); }

const Ally& MonsterCollections::AllyOfLevel(int level) const {
  // Level 1 is index 0. With ten records, level 12 falls back to the tenth, and so does level 0.
  return HasLevel(level) ? allies[static_cast<std::size_t>(level - 1)] : allies.back();
}
