#pragma once
// Save codes: the save record and the stored settings that belong to the game, as one
// line of text a player can copy, keep and paste back on another machine:
//
//   MURKLE-1-<checksum>-<payload>
//
// the format's version, the CRC-32 of the payload in 8 hex digits, and the payload: the
// game's settings in the settings file's own layout, deflated, in base64. The machine's
// own settings (server hosts, HTTP options, locale, autosave interval) and anything kept
// aside stay out: they describe this machine, not the player's progress.

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/settings.h"

class SaveCode {
 public:
  static constexpr int kVersion = 1;
  // An import keeps the code of the save it replaces under
  // "saveCode.before-import-<local time>", so it can be imported back.
  static constexpr std::string_view asideName = "saveCode";
  static constexpr std::string_view asideReason = "before-import";

  static bool BelongsToGame(std::string_view key);

  // The code of everything of the game's in `settings`.
  static std::string Make(const engine::SettingValues& settings);

  // The game's settings a code holds, or why it cannot be used: not a save code, from
  // a newer version, damaged, or holding no restorable save record.
  struct Reading {
    std::optional<engine::SettingValues> values;
    std::string error;
  };
  static Reading Read(std::string_view code);

  // Checks the code before anything is touched; then keeps the current game's code
  // under a stamped key (see asideName), replaces the game's settings with the
  // code's and writes the file.
  struct Imported {
    std::string error;     // empty on success, else why nothing changed
    std::string asideKey;  // where the replaced save went
  };
  static Imported Import(engine::Settings& settings, std::string_view code);
};
