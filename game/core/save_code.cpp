/*
 * Turns the game's settings into a pasteable code and back. Make filters, encodes, deflates and
 * base64-encodes them behind a version and checksum; Read undoes those steps in reverse, stops at
 * the first that fails, and tries out the save record it finds. Import changes nothing until Read
 * has accepted the code. BelongsToGame is the rule all three share: it picks what Make packs, what
 * Read tolerates and what Import deletes.
 */
#include "game/core/save_code.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "engine/base/base64.h"
#include "engine/base/log.h"
#include "engine/storage/aside_name.h"
#include "engine/storage/settings_format.h"
#include "game/core/save_system.h"
#include "platform/codec/deflate.h"

namespace {

constexpr std::string_view kPrefix = "MURKLE-";

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string Hex(std::uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

// Whole-field unsigned number: "45abc" is not 45.
template <class Number>
bool ParseWhole(std::string_view text, Number& value, int base = 10) {
  // A number too large for its type sets the error, so it fails here as trailing characters do.
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base);
  return !text.empty() && error == std::errc() && stop == end;
}

std::string TrimmedCode(std::string_view code) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
  while (!code.empty() && isSpace(code.front())) code.remove_prefix(1);
  while (!code.empty() && isSpace(code.back())) code.remove_suffix(1);
  return std::string(code);
}

SaveCode::Reading Refused(std::string why) { return {std::nullopt, "Save code refused: " + std::move(why)}; }

}  // namespace

bool SaveCode::BelongsToGame(std::string_view key) {
  if (StartsWith(key, "remote.") || StartsWith(key, "http.") || key == "locale" || key == "autosaveSeconds") {
    return false;
  }
  // Kept-aside keys stay out, so a code never carries earlier codes or unreadable records inside
  // it, and an import leaves them in place.
  return key.find(".unreadable-") == std::string_view::npos &&
         !StartsWith(key, std::string(asideName) + "." + std::string(asideReason));
}

std::string SaveCode::Make(const engine::SettingValues& settings) {
  engine::SettingValues game;
  for (const auto& [key, value] : settings) {
    if (BelongsToGame(key)) game.emplace(key, value);
  }
  // The checksum is taken over the base64 text, not the bytes beneath it, so Read can compare it
  // before decoding anything.
  const std::string payload = engine::EncodeBase64(platform::Deflate(engine::EncodeSettings(game)));
  return std::string(kPrefix) + std::to_string(kVersion) + "-" + Hex(platform::Crc32(payload)) + "-" + payload;
}

SaveCode::Reading SaveCode::Read(std::string_view pasted) {
  const std::string code = TrimmedCode(pasted);
  if (!StartsWith(code, kPrefix)) return Refused("this is not a Murkle Arena save code");
  // This view and those cut from it point into the local trimmed copy, which has to live as long
  // as they do.
  const std::string_view rest = std::string_view(code).substr(kPrefix.size());
  const std::size_t versionEnd = rest.find('-');
  int version = 0;
  if (versionEnd == std::string_view::npos || !ParseWhole(rest.substr(0, versionEnd), version)) {
    return Refused("this is not a Murkle Arena save code");
  }
  // Judged before the rest is parsed, since a later version may lay out what follows differently.
  if (version > kVersion) {
    return Refused("it comes from a newer version of the game (save code version " + std::to_string(version) +
                   "; this game reads version " + std::to_string(kVersion) + ")");
  }
  // Only zero gets this far: a minus sign would itself end the version field and leave it empty.
  if (version < 1) return Refused("its version " + std::to_string(version) + " does not exist");
  const std::string_view checked = rest.substr(versionEnd + 1);
  std::uint32_t checksum = 0;
  // Eight hex digits and a dash make nine characters; the size is tested first so that index 8
  // exists.
  if (checked.size() < 9 || checked[8] != '-' || !ParseWhole(checked.substr(0, 8), checksum, 16)) {
    return Refused("it is damaged (no checksum)");
  }
  const std::string_view payload = checked.substr(9);
  if (platform::Crc32(payload) != checksum) return Refused("it is damaged (the checksum does not match)");

  // A failure in either base64 or inflating leaves the text empty and gives the same refusal.
  const std::optional<std::string> compressed = engine::DecodeBase64(payload);
  const std::optional<std::string> text =
      compressed ? platform::Inflate(*compressed, engine::Settings::kMaxFileBytes) : std::nullopt;
  if (!text) return Refused("it is damaged (its contents cannot be unpacked)");
  std::string error;
  std::optional<engine::SettingValues> values = engine::DecodeSettings(*text, error);
  if (!values) return Refused("its settings cannot be read (" + error + ")");
  // Make never packs such a key, but a code built otherwise could, and Import would then overwrite
  // this machine's own settings.
  for (const auto& entry : *values) {
    if (!BelongsToGame(entry.first))
      return Refused("it holds the setting '" + entry.first + "', which is not the game's");
  }
  const auto record = values->find(SaveSystem::gameDataKey);
  if (record == values->end()) return Refused("it holds no saved game");
  const auto* recordText = std::get_if<std::string>(&record->second);
  if (!recordText) return Refused("its saved game is not text");
  GameData restored;
  // Stricter than loading: a record with a few unreadable fields, which LoadGame would mend, is
  // refused here.
  if (const std::string problem = SaveSystem::RestoreProblem(*recordText, restored); !problem.empty()) {
    return Refused("its saved game cannot be restored (" + problem + ")");
  }
  // A code is taken whole or not at all: a value the game would have to move is refused.
  engine::Log ranges;
  // This log exists only to collect the reason, whose first line goes into the refusal.
  ranges.SetEcho(false);
  if (restored.HoldInPlayableRange(0, ranges)) {
    return Refused("its saved game holds a value no play can reach (" + ranges.Lines().front() + ")");
  }
  return {std::move(values), {}};
}

SaveCode::Imported SaveCode::Import(engine::Settings& settings, std::string_view code) {
  Reading reading = Read(code);
  if (!reading.values) return {reading.error, {}};

  const std::string aside = engine::StampedAsideName(
      asideName, asideReason, [&settings](const std::string& key) { return settings.HasKey(key); });
  // Packed before the deletions below, which would leave nothing to keep.
  const std::string current = Make(settings.values());
  // The keys are gathered first because deleting inside the loop would alter the map it is
  // walking.
  std::vector<std::string> replaced;
  for (const auto& entry : settings.values()) {
    if (BelongsToGame(entry.first)) replaced.push_back(entry.first);
  }
  for (const std::string& key : replaced) settings.DeleteKey(key);
  settings.SetString(aside, current);
  for (auto& [key, value] : *reading.values) {
    // Each value goes back through the setter of its own type, so an int stays an int for readers
    // that check the stored type.
    std::visit(
        [&settings, &key = key](auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, int>) settings.SetInt(key, v);
          if constexpr (std::is_same_v<V, float>) settings.SetFloat(key, v);
          if constexpr (std::is_same_v<V, std::string>) settings.SetString(key, v);
        },
        value);
  }
  if (!settings.Save()) return {"the settings file could not be written", aside};
  return {{}, aside};
}
