#include "game/core/save_system.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/aside_name.h"
#include "engine/storage/json_record.h"
#include "game/core/game_values.h"
#include "game/core/new_reward.h"

namespace {

// Why a stored text cannot be restored at all; empty when it can. Fields that can't be
// read keep their defaults and are listed in `unreadable`.
std::string ProblemWith(const std::string& text, GameData& record, std::vector<engine::UnreadableField>& unreadable) {
  std::string error;
  if (!engine::FromJsonFieldByField(text, record, unreadable, &error)) return error;
  const bool listUnreadable =
      std::any_of(unreadable.begin(), unreadable.end(),
                  [](const engine::UnreadableField& field) { return field.key == "monstersOnField"; });
  // A list there but unreadable as a whole costs the monsters on the field, not the game.
  if (!record.monstersOnField && listUnreadable) {
    record.monstersOnField = std::vector<int>(GameData::kPlatformCount, 0);
  }
  if (!record.monstersOnField) return "it has no monstersOnField";
  if (record.monstersOnField->size() != GameData::kPlatformCount) {
    return "monstersOnField has " + std::to_string(record.monstersOnField->size()) + " entries instead of " +
           std::to_string(GameData::kPlatformCount);
  }
  return {};
}

// Joined for one log line.
std::string Listed(const std::vector<engine::UnreadableField>& fields) {
  std::string out;
  for (const engine::UnreadableField& field : fields) out += (out.empty() ? "" : "; ") + field.why;
  return out;
}

}  // namespace

std::string SaveSystem::RestoreProblem(const std::string& text, GameData& record) {
  std::vector<engine::UnreadableField> unreadable;
  const std::string problem = ProblemWith(text, record, unreadable);
  if (!problem.empty()) return problem;
  if (!unreadable.empty()) return Listed(unreadable);
  return {};
}

namespace {

void LogWhetherSaved(engine::World& world, bool saved) {
  world.log().Write(saved ? "Game saved"
                          : "Game not saved: the settings file could not be written (see above); "
                            "the game saved before stays on disk");
}

bool WriteToDisk(engine::World& world) {
  const bool saved = world.settings().Save();
  LogWhetherSaved(world, saved);
  return saved;
}

// Told on the world's thread at a later save or flush of its settings, which drop their
// listeners untold when they go with the world.
bool WriteInBackground(engine::World& world) {
  return world.settings().SaveInBackground([&world](bool saved) { LogWhetherSaved(world, saved); });
}

// The record to store: the game as it stands, and the rewards on their way to gold as
// if they had arrived, since their offers are used up already.
GameData RecordToSave(const GameValues& values, const CollectionStore* collections, const FieldStore* spawner) {
  GameData record(values, collections, spawner);
  for (const NewReward* display : values.world().FindObjectsOfType<NewReward>()) display->AddOwedTo(record);
  return record;
}

}  // namespace

bool SaveSystem::SaveGame(const GameValues& values, const CollectionStore* collections, const FieldStore* spawner) {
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
  return WriteInBackground(world);
}

bool SaveSystem::StoreGame(engine::World& world, const GameData& record) {
  world.settings().SetString(gameDataKey, engine::ToJson(record));
  return WriteToDisk(world);
}

bool SaveSystem::HasGame(engine::World& world) { return world.settings().values().contains(gameDataKey); }

std::optional<GameData> SaveSystem::LoadGame(engine::World& world, int topMonsterLevel) {
  engine::Settings& settings = world.settings();
  const auto stored = settings.values().find(gameDataKey);
  if (stored == settings.values().end()) {
    world.log().Write("Game data not found");
    return std::nullopt;
  }
  // Set aside rather than overwritten by the next save, so the progress can still be
  // recovered by hand.
  auto asideKey = [&settings] {
    return engine::UnreadableAsideName(gameDataKey,
                                       [&settings](const std::string& key) { return settings.HasKey(key); });
  };
  GameData record;
  std::string problem;
  std::vector<engine::UnreadableField> unreadable;
  const auto* text = std::get_if<std::string>(&stored->second);
  if (text) {
    problem = ProblemWith(*text, record, unreadable);
  } else {
    problem = "it is stored as a number, not as text";
  }
  if (!problem.empty()) {
    const std::string aside = asideKey();
    settings.MoveKey(gameDataKey, aside);
    settings.Save();
    world.log().Write("Game data unreadable (" + problem + "); kept as " + aside + ", starting a new game");
    return std::nullopt;
  }

  bool repaired = false;
  if (!unreadable.empty()) {
    // The rest of the record is restored; the text as it was is kept beside it.
    const std::string aside = asideKey();
    settings.SetString(aside, *text);
    world.log().Write("Game data partly unreadable (" + Listed(unreadable) + "); kept it as " + aside +
                      " and restored the rest");
    repaired = true;
  }
  repaired = record.HoldInPlayableRange(topMonsterLevel, world.log()) || repaired;
  if (repaired) {
    // Written back, so that every later reader finds the record as it is played.
    settings.SetString(gameDataKey, engine::ToJson(record));
    settings.Save();
  }
  return record;
}

const GameData* SaveSystem::ReadGame(engine::World& world, std::optional<ParsedGame>& parsed) {
  const engine::SettingValues& values = world.settings().values();
  const auto stored = values.find(gameDataKey);
  if (stored == values.end()) return nullptr;
  const auto* text = std::get_if<std::string>(&stored->second);
  if (text && parsed && parsed->text == *text) return &parsed->record;
  parsed.reset();
  std::optional<GameData> record = LoadGame(world);
  if (!record) return nullptr;
  parsed = ParsedGame{*text, std::move(*record)};
  return &parsed->record;
}

void SaveSystem::DeleteGame(engine::World& world) {
  engine::Settings& settings = world.settings();
  if (!settings.HasKey(gameDataKey)) return;
  settings.DeleteKey(gameDataKey);
  settings.Save();
  world.log().Write("Game data deleted");
}
