#pragma once

#include <optional>
#include <string_view>

#include "game/core/game_data.h"

namespace engine {
class World;
}

// Saves, loads and deletes the one save record in the world's stored settings.
class SaveSystem {
 public:
  // Builds the record (see GameData), stores it under "gameData", writes the stored
  // settings to disk and logs "Game saved".
  static void SaveGame(const GameValues& values, const CollectionStore* collections,
                       const FieldStore* spawner);

  // The stored record, or nothing for a new game. A missing key logs "Game data not
  // found". A text that cannot be restored (not JSON, a wrong value, no list of 16
  // platforms) also starts a new game, but it is never lost: it moves to
  // "gameData.unreadable" on disk, and the log says why.
  static std::optional<GameData> LoadGame(engine::World& world);

  // Removes a stored record, writes the settings to disk and logs "Game data deleted";
  // does nothing when there is none.
  static void DeleteGame(engine::World& world);

  static constexpr std::string_view unreadableKey = "gameData.unreadable";

 private:
  static constexpr std::string_view gameDataKey = "gameData";
};
