/*
 * Puts monsters on platforms by three routes: the timed spawn, a saved field and a new game. Each
 * route creates the monster at a spawn point first and makes it the platform's child afterwards.
 * Spawn chooses from occupiedPositions, while GetMonsterLevel and Remap look at the platforms'
 * children, so a change to those children stays unseen by Spawn until the list is updated, as
 * Remap does. Start empties the list, so LoadMap and FirstPlay have to run after it for their
 * entries to last.
 */
#include "game/playground/monster_spawner.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/core/world.h"
#include "game/core/float_formula.h"
#include "game/core/game_values.h"
#include "game/core/instance_lookup.h"
#include "game/core/playground_names.h"
#include "game/playground/monster.h"
#include "game/playground/offline_earnings.h"
#include "game/playground/platform.h"

namespace {

constexpr int kFirstPlayPlatforms[] = {4, 7, 9};

std::vector<int> FreePlatforms(const std::vector<int>& occupied) {
  std::vector<int> free;
  for (int i = 0; i < MonsterSpawner::kPlatformCount; ++i) {
    if (std::find(occupied.begin(), occupied.end(), i) == occupied.end()) free.push_back(i);
  }
  return free;
}

// Grows with the level towards 7 s; from level 8 on it is exactly 7 in single precision.
float SpawnInterval(int speedLevel) {
  // Level 1 gives 7 - 1 = 6 s, level 2 gives 7 - 0.1 = 6.9 s and level 3 gives 6.99 s.
  return 7.0f - static_cast<float>(FloatPowerTimes(0.1f, static_cast<float>(speedLevel - 1), 1));
}

}  // namespace

void MonsterSpawner::Start() {
  CopyLevels();
  occupiedPositions.clear();
  audioSource = gameObject().GetComponent<engine::AudioSource>();
  // Counting starts here, so the first timed spawn comes a full interval after start-up.
  previousTime = Now();
}

void MonsterSpawner::Update() {
  CopyLevels();
  Spawn();
}

// Without the central record the last copied levels stay in force, and the interval is still
// worked out from them.
void MonsterSpawner::CopyLevels() {
  if (const GameValues* values = GameValues::values.get()) {
    speedLevel = values->speedLevel;
    monsterLevel = values->monsterLevel;
  }
  speed = SpawnInterval(speedLevel);
}

void MonsterSpawner::Spawn() {
  const float now = Now();
  if (!(now - previousTime > speed)) return;
  // The interval restarts even when the field turns out to be full.
  previousTime = now;
  if (occupiedPositions.size() >= kPlatformCount) return;

  const std::vector<int> free = FreePlatforms(occupiedPositions);
  // Only a list that names a platform twice gets here without a free one.
  if (free.empty()) return;
  // The upper bound has to be exclusive because the result indexes `free`: with three free
  // platforms the pick is 0, 1 or 2.
  const int pick = world().random().Range(0, static_cast<int>(free.size()));
  const int chosen = free[static_cast<std::size_t>(pick)];

  // Creation comes before the list entry: SpawnPoint throws when the platform has no spawn
  // position, and the platform is then not left marked as occupied.
  engine::GameObject& spawned = CreateMonster(chosen);
  occupiedPositions.push_back(chosen);
  // At this point the platform is already listed as occupied, but the monster is not yet its
  // child, so GetMonsterLevel does not find it there.
  NotifyObserver(GameAction::Spawn);
  PutOnPlatform(spawned, chosen);
  if (spawnEffect) {
    world().Instantiate(spawnEffect, SpawnPoint(chosen), engine::Quaternion::identity());
  }
  if (const GameValues* values = GameValues::values.get()) values->PlaySound(audioSource.get());
}

void MonsterSpawner::Remap() {
  occupiedPositions.clear();
  for (engine::GameObject* object : world().FindGameObjectsWithTag(playground_names::kPlatformTag)) {
    // Any child marks a platform as occupied here, whereas GetMonsterLevel looks for the
    // kStandingMonster child with a Monster on it.
    const Platform* platform = object->GetComponent<Platform>();
    if (platform && object->childCount() > 0) occupiedPositions.push_back(platform->index);
  }
}

int MonsterSpawner::GetMonsterLevel(int position) const {
  const engine::GameObject* platform = FindPlatform(world(), position);
  if (!platform) return -1;
  const engine::GameObject* standing = platform->GetChild(playground_names::kStandingMonster);
  const Monster* found = standing ? standing->GetComponent<Monster>() : nullptr;
  return found ? found->level : 0;
}

void MonsterSpawner::LoadMap(const std::vector<int>& list) {
  // The position in the list is the platform number: {0, 3, 0, 1} puts level 3 on platform 1 and
  // level 1 on platform 3.
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const int savedLevel = list[static_cast<std::size_t>(i)];
    if (savedLevel <= 0) continue;
    engine::GameObject& restored = CreateMonster(i);
    occupiedPositions.push_back(i);
    // Before its start-up, which takes the record of this level.
    if (Monster* restoredMonster = restored.GetComponent<Monster>()) {
      restoredMonster->level = savedLevel;
    }
    PutOnPlatform(restored, i);
  }
  // Replaces the entries added above with what the platforms really hold, so a monster whose
  // platform was not found no longer counts.
  Remap();

  const GameValues* values = GameValues::values.get();
  const std::string lastLogin = values ? values->lastLogin : std::string();
  if (OfflineEarnings* offline = FindInstance<OfflineEarnings>(world())) {
    offline->ShowOfflineEarning(lastLogin, list);
  }
  world().log().Write(lastLogin);
}

void MonsterSpawner::FirstPlay() {
  occupiedPositions.assign(std::begin(kFirstPlayPlatforms), std::end(kFirstPlayPlatforms));
  for (int platform : kFirstPlayPlatforms) {
    engine::GameObject& created = CreateMonster(platform);
    PutOnPlatform(created, platform);
    // Works on the position relative to the parent, so it must follow PutOnPlatform; it moves the
    // monster from the spawn point to the platform's origin.
    created.transform().SetLocalPosition(engine::Vector3::zero());
  }
}

engine::GameObject& MonsterSpawner::CreateMonster(int platformIndex) {
  return world().Instantiate(monster, SpawnPoint(platformIndex), engine::Quaternion::identity());
}

void MonsterSpawner::PutOnPlatform(engine::GameObject& created, int platformIndex) const {
  if (engine::GameObject* platform = FindPlatform(world(), platformIndex)) {
    created.SetParent(platform);
  }
}

engine::Vector3 MonsterSpawner::SpawnPoint(int platformIndex) const {
  // A negative index turns into a huge unsigned value, so the single range check below rejects it
  // too.
  const auto slot = static_cast<std::size_t>(platformIndex);
  if (slot >= spawnPositions.size() || !spawnPositions[slot]) {
    throw std::out_of_range("no spawn position for platform " + std::to_string(platformIndex));
  }
  return spawnPositions[slot]->transform().position();
}

float MonsterSpawner::Now() const { return static_cast<float>(world().clock().time()); }
