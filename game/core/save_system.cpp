#include "game/core/save_system.h"

#include <string>

#include "engine/storage/json_record.h"
#include "engine/core/world.h"
#include "game/core/game_values.h"

namespace {

// Why a stored text cannot be restored; empty when it can.
std::string ProblemWith(const std::string& text, GameData& record) {
  std::string error;
  if (!engine::FromJson(text, record, &error)) return error;
  if (!record.monstersOnField) return "it has no monstersOnField";
  if (record.monstersOnField->size() != GameData::kPlatformCount) {
    return "monstersOnField has " + std::to_string(record.monstersOnField->size()) +
           " entries instead of " + std::to_string(GameData::kPlatformCount);
  }
  return {};
}

}  // namespace

void SaveSystem::SaveGame(const GameValues& values, const CollectionStore* collections,
                          const FieldStore* spawner) {
  engine::World& world = values.world();
  world.settings().SetString(gameDataKey, engine::ToJson(GameData(values, collections, spawner)));
  world.settings().Save();
  world.log().Write("Game saved");
}

std::optional<GameData> SaveSystem::LoadGame(engine::World& world) {
  engine::Settings& settings = world.settings();
  if (!settings.HasKey(gameDataKey)) {
    world.log().Write("Game data not found");
    return std::nullopt;
  }
  const std::string text = settings.GetString(gameDataKey);
  GameData record;
  const std::string problem = ProblemWith(text, record);
  if (problem.empty()) return record;

  // Set aside rather than overwritten by the next save, so the progress can still be
  // recovered by hand.
  settings.SetString(unreadableKey, text);
  settings.DeleteKey(gameDataKey);
  settings.Save();
  world.log().Write("Game data unreadable (" + problem + "); kept as " +
                    std::string(unreadableKey) + ", starting a new game");
  return std::nullopt;
}

void SaveSystem::DeleteGame(engine::World& world) {
  engine::Settings& settings = world.settings();
  if (!settings.HasKey(gameDataKey)) return;
  settings.DeleteKey(gameDataKey);
  settings.Save();
  world.log().Write("Game data deleted");
}
