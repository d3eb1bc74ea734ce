#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// JSON text written by hand where nlohmann's writer falls short: a float must
// come out as its own shortest text ("0.1", not the widened double's digits).
// Every number reads back bit-for-bit. JSON has no NaN or infinity, so they are
// written as the strings "NaN", "Infinity" and "-Infinity" and read back from them.

void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonDouble(std::string& out, double value);
void AppendJsonFloat(std::string& out, float value);

template <std::integral Integer>
void AppendJsonInteger(std::string& out, Integer value) {
  char buffer[24];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// nullopt when the JSON value is of another kind or out of the type's range.
std::optional<double> ReadJsonDouble(const nlohmann::json& value);
std::optional<float> ReadJsonFloat(const nlohmann::json& value);

template <std::integral Integer>
std::optional<Integer> ReadJsonInteger(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (std::in_range<Integer>(number)) return static_cast<Integer>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (std::in_range<Integer>(number)) return static_cast<Integer>(number);
  }
  return std::nullopt;
}

// Deeper documents are refused before any parsing: ours are two or three levels
// deep, and nothing recursive should ever meet a hostile one.
inline constexpr int kMaxJsonDepth = 64;

// nullopt with `error` set when the text is not exactly one JSON value, nests
// deeper than kMaxJsonDepth, names a key twice in one object (which of the two
// was meant can't be known), or holds a number no double can hold. Never throws
// for any text; `error` is short enough for a log line.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error);

// The members of one JSON object as texts, found without reading their values, so that
// one member that can't be read (a number no double holds, a wrong kind, a key named
// twice) need not cost the others. `text` covers the whole member, key to value;
// `key` is the key's JSON string, quotes included.
struct JsonMemberText {
  std::string_view text;
  std::string_view key;
  std::string_view value;
};
struct JsonObjectMembers {
  std::vector<JsonMemberText> members;  // those before `broken`, when it is set
  // Why the text is not one whole JSON object, where that shows; empty when it is.
  // A value's own inside is not checked here, only that its brackets match.
  std::string broken;
};
JsonObjectMembers SplitJsonObject(std::string_view text);

// A value as a log line may show it: scalars as JSON cut to `maxLength`,
// lists and objects only by their size, so nothing deep or long is walked.
std::string JsonPreview(const nlohmann::json& value, std::size_t maxLength = 40);

// `text` cut to at most `maxLength` bytes, marked with "..." when cut.
std::string Shortened(std::string_view text, std::size_t maxLength);

}  // namespace engine
