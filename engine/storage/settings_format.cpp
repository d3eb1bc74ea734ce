#include "engine/storage/settings_format.h"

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
  const std::optional<nlohmann::json> parsed = ParseJson(text, error);
  if (!parsed) return std::nullopt;
  if (!parsed->is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  SettingValues values;
  for (const auto& [key, entry] : parsed->items()) {
    const bool tagged = entry.is_object() && entry.contains("type") &&
                        entry.at("type").is_string() && entry.contains("value");
    const std::optional<SettingValue> value =
        tagged ? DecodeValue(entry.at("type").get<std::string>(), entry.at("value")) : std::nullopt;
    if (!value) {
      error = "entry \"" + Shortened(key, 40) + "\" is not a {\"type\", \"value\"} pair of a known type";
      return std::nullopt;
    }
    values.emplace(key, *value);
  }
  return values;
}

}  // namespace engine
