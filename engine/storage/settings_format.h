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

namespace engine {

using SettingValue = std::variant<int, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

std::string EncodeSettings(const SettingValues& values);

// nullopt with `error` set when the text is not such a file, even in one entry.
std::optional<SettingValues> DecodeSettings(std::string_view text, std::string& error);

}  // namespace engine
