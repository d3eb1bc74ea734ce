#pragma once

// The settings file: one JSON object, one entry per line, keys sorted, each
// value tagged with its type so a key reads back as what was stored:
//
//   {
//     "bestWave": {"type": "int", "value": 12},
//     "localeName": {"type": "string", "value": "de-DE"},
//     "musicVolume": {"type": "float", "value": 0.8}
//   }
//
// Floats are written as their shortest text that reads back bit-for-bit (see
// engine/json_text.h, also for NaN and infinity).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using SettingValue = std::variant<int, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

std::string EncodeSettings(const SettingValues& values);

// nullopt with `error` set when the text is not such a file, even in one entry.
std::optional<SettingValues> DecodeSettings(std::string_view text, std::string& error);

// An entry that could not be read, as its text stood in the file.
struct UnreadableSetting {
  std::string key;   // shortened for a log line
  std::string text;  // the whole entry, key to value, exactly as read
  std::string reason;
};

// What can be read of a settings text, entry by entry.
struct ReadableSettings {
  SettingValues values;
  std::vector<UnreadableSetting> unreadable;  // in file order
  // Why the text as a whole is not a settings file, where that shows; empty when it is.
  // The entries before that point are still read.
  std::string broken;
  // Entries that were readable but left out because `keptBytes` was reached.
  int leftOut = 0;
};

// Reads every entry that can be read. A key named twice is unreadable in every place it
// appears, since which was meant can't be known. Readable entries are kept in file order
// while their stored form stays within `keptBytes` in all; the rest count as left out.
ReadableSettings DecodeReadableSettings(std::string_view text, std::size_t keptBytes = std::size_t(-1));

// The text a file of unreadable entries is kept in: one object of the entries as they
// were written.
std::string UnreadableSettingsText(const std::vector<UnreadableSetting>& entries);

}  // namespace engine
