#pragma once

#include <optional>
#include <string_view>

#include "engine/fwd.h"
#include "game/core/game_data.h"

// Saves, loads and deletes the one save record in the world's stored settings.
class SaveSystem {
 public:
  // Builds the record (see GameData), with every reward still on its way to gold
  // counted as arrived, stores it under "gameData" and writes the stored settings to disk. Logs "Game saved" only once
  // the file is written; a failed write is logged, and the file keeps the game saved before. False when it failed.
  static bool SaveGame(const GameValues& values, const CollectionStore* collections, const FieldStore* spawner);

  // The autosave: as SaveGame, but when nothing changed since the file was last
  // written, apart from the record's time stamp, it writes and logs nothing; and it
  // returns once the settings are handed to the store's writer (Settings::SaveInBackground),
  // so the frame does not wait for the disk. "Game saved", or the failure, is logged
  // once the write's outcome is known: at the next save or flush of the settings. False
  // only when saving is blocked.
  static bool SaveGameIfChanged(const GameValues& values, const CollectionStore* collections,
                                const FieldStore* spawner);

  // Stores a record as it stands (a side mode paying gold into the merge game's save)
  // and writes the settings to disk, with everything else set since the last write.
  static bool StoreGame(engine::World& world, const GameData& record);

  // The stored record, or nothing for a new game. A missing key logs "Game data not
  // found". A value that cannot be restored at all (not text, not a JSON object, no list
  // of 16 platforms) also starts a new game, but it is never lost: it moves, exactly as
  // it was, to its own key "gameData.unreadable-<local time>" (one key each, none
  // overwritten), and the log says why. A record with fields that can't be read (a
  // wrong kind, a number out of its type's range) is restored without them, and its
  // text is copied to such a key. Every number is then held to what play can reach
  // (GameData::HoldInPlayableRange, with `topMonsterLevel` of the catalogue when one is
  // at hand, else 0), and a record so mended is stored back, so each fault is logged once.
  static std::optional<GameData> LoadGame(engine::World& world, int topMonsterLevel = 0);
  // Why a text is not a whole record (one that cannot be restored, or has fields that
  // cannot be read), or empty when it is; `record` holds what was read. Nothing is
  // mended or set aside: for checking a record before it replaces the save.
  static std::string RestoreProblem(const std::string& text, GameData& record);

  // Whether a record is stored at all (readable or not), without reading or logging.
  static bool HasGame(engine::World& world);

  // A record parsed for a reader that asks every frame, with the text it came from.
  struct ParsedGame {
    std::string text;
    GameData record;
  };
  // As LoadGame for such a reader: the stored record, parsed again only when the stored
  // text is no longer the one `parsed` came from, so a frame costs a comparison. Null for
  // a new game, without the log line; an unreadable record is set aside as LoadGame does.
  static const GameData* ReadGame(engine::World& world, std::optional<ParsedGame>& parsed);

  // Removes a stored record, writes the settings to disk and logs "Game data deleted";
  // does nothing when there is none.
  static void DeleteGame(engine::World& world);

  // What the keys of kept-aside records start with.
  static constexpr std::string_view unreadableKey = "gameData.unreadable";

  static constexpr std::string_view gameDataKey = "gameData";
};
