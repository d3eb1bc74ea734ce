#include "game/core/save_system.h"

#include <string>
#include <variant>

#include "engine/core/world.h"
#include "engine/storage/aside_name.h"
#include "engine/storage/json_record.h"
#include "game/core/game_values.h"
#include "game/core/new_reward.h"

std::string SaveSystem::RestoreProblem(const std::string& text, GameData& record) {
  std::string error;
  if (!engine::FromJson(text, record, &error)) return error;
  if (!record.monstersOnField) return "it has no monstersOnField";
  if (record.monstersOnField->size() != GameData::kPlatformCount) {
    return "monstersOnField has " + std::to_string(record.monstersOnField->size()) +
           " entries instead of " + std::to_string(GameData::kPlatformCount);
  }
  return {};
}

namespace {

bool WriteToDisk(engine::World& world) {
  if (!world.settings().Save()) {
    world.log().Write("Game not saved: the settings file could not be written (see above); "
                      "the game saved before stays on disk");
    return false;
  }
  world.log().Write("Game saved");
  return true;
}

// The record to store: the game as it stands, and the rewards on their way to gold as
// if they had arrived, since their offers are used up already.
GameData RecordToSave(const GameValues& values, const CollectionStore* collections, const FieldStore* spawner) {
  GameData record(values, collections, spawner);
  for (const NewReward* display : values.world().FindObjectsOfType<NewReward>()) display->AddOwedTo(record);
  return record;
}

}  // namespace

bool SaveSystem::SaveGame(const GameValues& values, const CollectionStore* collections,
                          const FieldStore* spawner) {
  engine::World& world = values.world();
  world.settings().SetString(gameDataKey, engine::ToJson(RecordToSave(values, collections, spawner)));
  return WriteToDisk(world);
}

bool SaveSystem::SaveGameIfChanged(const GameValues& values, const CollectionStore* collections,
                                   const FieldStore* spawner) {
  engine::World& world = values.world();
  engine::Settings& settings = world.settings();
  GameData record = RecordToSave(values, collections, spawner);
  // The stored record keeps its time stamp when nothing else in it moved.
  const std::string stored = settings.GetString(gameDataKey);
  GameData previous;
  std::string now = record.lastLogin;
  if (engine::FromJson(stored, previous)) record.lastLogin = previous.lastLogin;
  if (engine::ToJson(record) != stored) {
    record.lastLogin = std::move(now);
    settings.SetString(gameDataKey, engine::ToJson(record));
  }
  if (!settings.HasUnsavedChanges()) return true;
  return WriteToDisk(world);
}

bool SaveSystem::StoreGame(engine::World& world, const GameData& record) {
  world.settings().SetString(gameDataKey, engine::ToJson(record));
  return WriteToDisk(world);
}

bool SaveSystem::HasGame(engine::World& world) {
  return world.settings().values().contains(gameDataKey);
}

std::optional<GameData> SaveSystem::LoadGame(engine::World& world) {
  engine::Settings& settings = world.settings();
  const auto stored = settings.values().find(gameDataKey);
  if (stored == settings.values().end()) {
    world.log().Write("Game data not found");
    return std::nullopt;
  }
  GameData record;
  std::string problem;
  if (const auto* text = std::get_if<std::string>(&stored->second)) {
    problem = RestoreProblem(*text, record);
    if (problem.empty()) return record;
  } else {
    problem = "it is stored as a number, not as text";
  }

  // Set aside rather than overwritten by the next save, so the progress can still be
  // recovered by hand.
  const std::string aside = engine::UnreadableAsideName(
      gameDataKey, [&settings](const std::string& key) { return settings.HasKey(key); });
  settings.MoveKey(gameDataKey, aside);
  settings.Save();
  world.log().Write("Game data unreadable (" + problem + "); kept as " + aside +
                    ", starting a new game");
  return std::nullopt;
}

void SaveSystem::DeleteGame(engine::World& world) {
  engine::Settings& settings = world.settings();
  if (!settings.HasKey(gameDataKey)) return;
  settings.DeleteKey(gameDataKey);
  settings.Save();
  world.log().Write("Game data deleted");
}
