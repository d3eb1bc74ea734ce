#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/core/collection_store.h"
#include "game/core/observer.h"
#include "game/playground/monster_records.h"

// The monster catalogue on the "GameManager" object: the authored ally and enemy
// ladders, the highest monster level ever reached and the strongest monster derived
// from it. Everything that places, merges, pays or fights monsters reads its records
// here. Announces CollectionReady once the playground's collection is restored.
class MonsterCollections : public Subject, public CollectionStore {
 public:
  // Set on wake.
  static inline engine::Ref<MonsterCollections> instance;

  std::vector<Ally> allies;    // allies[i] is the monster of level i + 1; set in the scene
  std::vector<Enemy> enemies;  // enemies[k - 1] is the opponent of battle k; set in the scene
  // highestMonsterLevel comes with CollectionStore.
  const Ally* strongestMonster = nullptr;  // points into `allies`

  // Restores the catalogue at scene start and fills the collection browser.
  void LoadCollection(int highest) override;
  int TopMonsterLevel() const override { return static_cast<int>(allies.size()); }
  // Recomputes the strongest monster and reports the unlock.
  void SetStrongestMonster();
  // The one rule for a new highest level: when a monster of `level` comes into being
  // above the highest level, the highest level and the strongest monster follow it.
  // True when it did.
  bool RaiseHighestMonsterLevel(int level);

  // Whether the ladder has a record of this level.
  bool HasLevel(int level) const;
  // The record of this level; the top record for a level past the ladder (a save
  // written with a longer ladder), as for the strongest monster.
  const Ally& AllyOfLevel(int level) const;

  void Awake() override;
};
