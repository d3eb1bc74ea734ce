#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "game/core/field_store.h"
#include "game/core/observer.h"

// The field's spawner on the "GameManager" object. Each time the spawn interval runs
// out it puts a new monster on a random free platform and announces Spawn; it keeps
// the list of occupied platforms, rebuilds a saved field, lays out a new game and
// tells the save which level stands on each platform.
class MonsterSpawner : public Subject, public FieldStore {
 public:
  static constexpr int kPlatformCount = 16;

  // occupiedPositions comes with FieldStore.
  // Where a monster on platform i stands, by platform index; set in the scene.
  std::vector<engine::Ref<engine::GameObject>> spawnPositions;
  engine::ObjectTemplate monster;                // root tagged "Monster", a Monster at level 1
  engine::ObjectTemplate spawnEffect;            // shown where a monster appears
  int speedLevel = 0;                            // copy of the central record's, every frame
  int monsterLevel = 0;                          // copy of the central record's, every frame
  float speed = 0;                               // the spawn interval in seconds
  engine::Ref<engine::AudioSource> audioSource;  // its own; plays at every timed spawn
  float previousTime = 0;                        // game-clock time of the last spawn attempt

  // Rebuilds occupiedPositions from the platforms that have a child.
  void Remap();
  // Level of the monster on the platform numbered `position`: 0 when it holds none,
  // -1 when no platform has that number.
  int GetMonsterLevel(int position) const override;
  // Restores the saved level by platform, then offers the offline earnings.
  void LoadMap(const std::vector<int>& list) override;
  // A new game: level-1 monsters on platforms 4, 7 and 9.
  void FirstPlay() override;

  void Start() override;
  void Update() override;

 private:
  void CopyLevels();
  void Spawn();
  // A monster from the template at platform i's spawn point, not yet on the platform.
  engine::GameObject& CreateMonster(int platformIndex);
  void PutOnPlatform(engine::GameObject& created, int platformIndex) const;
  engine::Vector3 SpawnPoint(int platformIndex) const;
  float Now() const;
};
