#include "engine/storage/json_text.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "floats narrow to infinity rather than failing only under IEEE 754");

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";

bool AppendNonFinite(std::string& out, double value) {
  if (std::isfinite(value)) return false;
  if (std::isnan(value)) {
    AppendJsonString(out, kNaN);
  } else {
    AppendJsonString(out, value > 0 ? kInfinity : kNegativeInfinity);
  }
  return true;
}

// "-0" would read back as the integer 0 and lose its sign.
void AppendNumberText(std::string& out, std::string_view text) {
  out += text;
  if (text == "-0") out += ".0";
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  // Bytes that aren't UTF-8 become U+FFFD instead of making the whole write fail.
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendJsonDouble(std::string& out, double value) {
  if (AppendNonFinite(out, value)) return;
  char buffer[32];
  AppendNumberText(
      out, std::string_view(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr));
}

void AppendJsonFloat(std::string& out, float value) {
  if (AppendNonFinite(out, value)) return;
  char buffer[32];
  const std::string_view shortest(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  // A reader takes the text as a double and narrows it; in rare cases that
  // rounds twice to a neighbouring float, and then only the exact widened value is safe.
  double asRead = 0;
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), asRead);
  if (static_cast<float>(asRead) == value) {
    AppendNumberText(out, shortest);
  } else {
    AppendJsonDouble(out, static_cast<double>(value));
  }
}

std::optional<double> ReadJsonDouble(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  if (text == kNaN) return std::numeric_limits<double>::quiet_NaN();
  if (text == kInfinity) return std::numeric_limits<double>::infinity();
  if (text == kNegativeInfinity) return -std::numeric_limits<double>::infinity();
  return std::nullopt;
}

std::optional<float> ReadJsonFloat(const nlohmann::json& value) {
  const std::optional<double> wide = ReadJsonDouble(value);
  if (!wide) return std::nullopt;
  const auto narrow = static_cast<float>(*wide);
  if (std::isinf(narrow) && !std::isinf(*wide)) return std::nullopt;
  return narrow;
}

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& failure) {
    error = failure.what();
    return std::nullopt;
  }
}

}  // namespace engine
