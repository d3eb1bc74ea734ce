/*
 * Turns a settings map into the tagged JSON text of the settings file and back. Encoding writes
 * entries in the map's own key order. Decoding splits the object into raw members, resolves their
 * keys, and then parses the values one by one, so a bad entry costs itself and not its neighbours.
 * The strict decoder is the lenient one with a check on top: it gives nothing once the lenient
 * pass reports a broken text or an unreadable entry.
 */
#include "engine/storage/settings_format.h"

#include <algorithm>

#include "engine/storage/json_text.h"

namespace engine {
namespace {

// Writes no separator or line end, so EncodeSettings can join entries and DecodeReadableSettings
// can measure one on its own.
void AppendEntry(std::string& out, const std::string& key, const SettingValue& value) {
  out += "  ";
  AppendJsonString(out, key);
  out += ": {\"type\": ";
  if (const int* number = std::get_if<int>(&value)) {
    out += "\"int\", \"value\": ";
    AppendJsonInteger(out, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    out += "\"float\", \"value\": ";
    AppendJsonFloat(out, *real);
  } else {
    out += "\"string\", \"value\": ";
    AppendJsonString(out, std::get<std::string>(value));
  }
  out += '}';
}

// The tag alone picks the reader and no other type is tried: the tag "string" with the value 12
// gives nullopt, as does an unknown tag.
std::optional<SettingValue> DecodeValue(const std::string& type, const nlohmann::json& value) {
  if (type == "int") {
    if (const auto number = ReadJsonInteger<int>(value)) return *number;
  } else if (type == "float") {
    if (const auto real = ReadJsonFloat(value)) return *real;
  } else if (type == "string" && value.is_string()) {
    return value.get<std::string>();
  }
  return std::nullopt;
}

std::optional<SettingValue> DecodeEntry(const nlohmann::json& entry) {
  const bool tagged =
      entry.is_object() && entry.contains("type") && entry.at("type").is_string() && entry.contains("value");
  if (!tagged) return std::nullopt;
  return DecodeValue(entry.at("type").get<std::string>(), entry.at("value"));
}

// The key a member's JSON string names; plain printable ASCII needs no parser.
std::optional<std::string> KeyOf(std::string_view quoted, std::string& error) {
  const std::string_view inside = quoted.substr(1, quoted.size() - 2);
  const bool plain =
      std::all_of(inside.begin(), inside.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '\\'; });
  if (plain) return std::string(inside);
  const std::optional<nlohmann::json> key = ParseJson(quoted, error);
  if (key && key->is_string()) return key->get<std::string>();
  return std::nullopt;
}

}  // namespace

std::string EncodeSettings(const SettingValues& values) {
  std::string out = "{";
  const char* separator = "\n";
  for (const auto& [key, value] : values) {
    out += separator;
    separator = ",\n";
    AppendEntry(out, key, value);
  }
  // An empty map gives {} on one line; otherwise the last entry has no comma and still needs its
  // line end.
  out += values.empty() ? "}\n" : "\n}\n";
  return out;
}

std::optional<SettingValues> DecodeSettings(std::string_view text, std::string& error) {
  ReadableSettings read = DecodeReadableSettings(text);
  if (!read.broken.empty()) {
    error = read.broken;
  } else if (!read.unreadable.empty()) {
    error = "entry \"" + read.unreadable.front().key + "\": " + read.unreadable.front().reason;
  } else {
    return std::move(read.values);
  }
  return std::nullopt;
}

ReadableSettings DecodeReadableSettings(std::string_view text, std::size_t keptBytes) {
  ReadableSettings read;
  const JsonObjectMembers members = SplitJsonObject(text);
  read.broken = members.broken;

  // Keys first: a key named twice is unreadable wherever it appears.
  std::vector<std::optional<std::string>> keys;
  std::vector<std::string> keyErrors(members.members.size());
  std::map<std::string, int, std::less<>> uses;
  keys.reserve(members.members.size());
  for (std::size_t i = 0; i < members.members.size(); ++i) {
    keys.push_back(KeyOf(members.members[i].key, keyErrors[i]));
    if (keys.back()) ++uses[*keys.back()];
  }

  std::size_t kept = 0;
  for (std::size_t i = 0; i < members.members.size(); ++i) {
    const JsonMemberText& member = members.members[i];
    auto unreadable = [&](const std::string& why) {
      const std::string key = keys[i] ? *keys[i] : std::string(member.key);
      read.unreadable.push_back({Shortened(key, 40), std::string(member.text), why});
    };
    if (!keys[i]) {
      unreadable("its key can't be read (" + keyErrors[i] + ")");
      continue;
    }
    if (uses[*keys[i]] > 1) {
      unreadable("the key appears twice");
      continue;
    }
    // Not even read when its text alone passes what may be kept.
    if (kept + member.text.size() > keptBytes) {
      // kept stays as it is, so a shorter entry further on can still be taken.
      ++read.leftOut;
      continue;
    }
    std::string error;
    const std::optional<nlohmann::json> entry = ParseJson(member.value, error);
    if (!entry) {
      unreadable(error);
      continue;
    }
    std::optional<SettingValue> value = DecodeEntry(*entry);
    if (!value) {
      unreadable("not a {\"type\", \"value\"} pair of a known type");
      continue;
    }
    std::string stored;
    AppendEntry(stored, *keys[i], *value);
    // The stored form can be longer than the text read: "bestWave":{"type":"int","value":12} is 36
    // bytes, but 42 once written with blanks and 44 with its separator.
    if (kept + stored.size() + 2 > keptBytes) {  // with its separator
      ++read.leftOut;
      continue;
    }
    kept += stored.size() + 2;
    // Keys named twice were dropped above, so this insert can't meet an existing key, and nothing
    // reads keys[i] after the move.
    read.values.emplace(std::move(*keys[i]), std::move(*value));
  }
  return read;
}

std::string UnreadableSettingsText(const std::vector<UnreadableSetting>& entries) {
  std::string out = "{";
  const char* separator = "\n";
  for (const UnreadableSetting& entry : entries) {
    out += separator;
    separator = ",\n";
    out += "  ";
    out += entry.text;
  }
  out += entries.empty() ? "}\n" : "\n}\n";
  return out;
}

}  // namespace engine
