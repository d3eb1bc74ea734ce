#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/game_data.h"

namespace engine {
class World;
}

// Saves, loads and deletes the one save record in the world's stored settings.
class SaveSystem {
 public:
  // Builds the record (see GameData), with every reward still on its way to gold
  // counted as arrived, stores it under "gameData" and writes the stored settings to disk. Logs "Game saved" only once the file is written; a failed write
  // is logged, and the file keeps the game saved before. False when it failed.
  static bool SaveGame(const GameValues& values, const CollectionStore* collections,
                       const FieldStore* spawner);

  // The autosave: as SaveGame, but when nothing changed since the file was last
  // written, apart from the record's time stamp, it writes and logs nothing.
  static bool SaveGameIfChanged(const GameValues& values, const CollectionStore* collections,
                                const FieldStore* spawner);

  // Stores a record as it stands (a side mode paying gold into the merge game's save)
  // and writes the settings to disk, with everything else set since the last write.
  static bool StoreGame(engine::World& world, const GameData& record);

  // The stored record, or nothing for a new game. A missing key logs "Game data not
  // found". A value that cannot be restored (not text, not JSON, a wrong value, no list
  // of 16 platforms) also starts a new game, but it is never lost: it moves, exactly as
  // it was, to its own key "gameData.unreadable-<local time>" (one key each, none
  // overwritten), and the log says why.
  static std::optional<GameData> LoadGame(engine::World& world);
  // Why a stored text cannot be restored as a record, or empty when it can; `record`
  // holds what was read.
  static std::string RestoreProblem(const std::string& text, GameData& record);

  // Whether a record is stored at all (readable or not), without reading or logging.
  static bool HasGame(engine::World& world);

  // Removes a stored record, writes the settings to disk and logs "Game data deleted";
  // does nothing when there is none.
  static void DeleteGame(engine::World& world);

  // What the keys of kept-aside records start with.
  static constexpr std::string_view unreadableKey = "gameData.unreadable";

  static constexpr std::string_view gameDataKey = "gameData";
};
