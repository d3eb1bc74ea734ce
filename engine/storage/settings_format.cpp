#include "engine/storage/settings_format.h"

#include <algorithm>

#include "engine/storage/json_text.h"

namespace engine {
namespace {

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
  const bool tagged = entry.is_object() && entry.contains("type") &&
                      entry.at("type").is_string() && entry.contains("value");
  if (!tagged) return std::nullopt;
  return DecodeValue(entry.at("type").get<std::string>(), entry.at("value"));
}

// The key a member's JSON string names; plain printable ASCII needs no parser.
std::optional<std::string> KeyOf(std::string_view quoted, std::string& error) {
  const std::string_view inside = quoted.substr(1, quoted.size() - 2);
  const bool plain = std::all_of(inside.begin(), inside.end(),
                                 [](char c) { return c >= 0x20 && c < 0x7f && c != '\\'; });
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
  JsonObjectMembers members = SplitJsonObject(text);
  read.broken = std::move(members.broken);

  struct Candidate {
    std::string key;
    std::optional<SettingValue> value;
    std::string reason;
  };
  std::vector<Candidate> candidates;
  candidates.reserve(members.members.size());
  std::map<std::string, std::size_t, std::less<>> firstOf;
  for (const JsonMemberText& member : members.members) {
    Candidate candidate;
    std::string error;
    const std::optional<std::string> key = KeyOf(member.key, error);
    candidate.key = key ? *key : std::string(member.key);
    if (!key) {
      candidate.reason = "its key can't be read (" + error + ")";
    } else if (const auto [first, isNew] = firstOf.emplace(candidate.key, candidates.size());
               !isNew) {
      candidate.reason = "the key appears twice";
      Candidate& earlier = candidates[first->second];
      earlier.value.reset();
      earlier.reason = candidate.reason;
    } else if (const std::optional<nlohmann::json> entry = ParseJson(member.value, error)) {
      candidate.value = DecodeEntry(*entry);
      if (!candidate.value) candidate.reason = "not a {\"type\", \"value\"} pair of a known type";
    } else {
      candidate.reason = error;
    }
    candidates.push_back(std::move(candidate));
  }

  std::size_t kept = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    Candidate& candidate = candidates[i];
    if (!candidate.value) {
      read.unreadable.push_back({Shortened(candidate.key, 40),
                                 std::string(members.members[i].text), candidate.reason});
      continue;
    }
    std::string stored;
    AppendEntry(stored, candidate.key, *candidate.value);
    kept += stored.size() + 2;  // and its separator
    if (kept > keptBytes) {
      ++read.leftOut;
      continue;
    }
    read.values.emplace(std::move(candidate.key), std::move(*candidate.value));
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
