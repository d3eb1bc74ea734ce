#include "engine/storage/json_text.h"

#include "engine/base/number_chars.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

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

constexpr std::size_t kMaxErrorLength = 200;

// Deepest bracket nesting outside strings, stopping as soon as it passes `limit`.
// Unbalanced brackets are left for the parser to report.
int NestingDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) break;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

struct DuplicateKey {
  std::string key;
};

// Refuses a key that appears twice in one object; the library would keep the last.
class DuplicateKeyCheck {
 public:
  bool operator()(int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (event == Event::object_start) {
      keys_.emplace_back();
    } else if (event == Event::object_end) {
      keys_.pop_back();
    } else if (event == Event::key && !keys_.empty()) {
      std::string key = parsed.get<std::string>();
      if (!keys_.back().insert(key).second) throw DuplicateKey{std::move(key)};
    }
    return true;
  }

 private:
  std::vector<std::set<std::string>> keys_;
};

}  // namespace

std::string Shortened(std::string_view text, std::size_t maxLength) {
  if (text.size() <= maxLength) return std::string(text);
  return std::string(text.substr(0, maxLength)) + "...";
}

std::string JsonPreview(const nlohmann::json& value, std::size_t maxLength) {
  if (value.is_array()) return "a list of " + std::to_string(value.size());
  if (value.is_object()) return "an object of " + std::to_string(value.size()) + " keys";
  return Shortened(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), maxLength);
}

void AppendJsonString(std::string& out, std::string_view text) {
  // Bytes that aren't UTF-8 become U+FFFD instead of making the whole write fail.
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendJsonDouble(std::string& out, double value) {
  if (AppendNonFinite(out, value)) return;
  char buffer[32];
  const char* end = ToChars(buffer, buffer + sizeof buffer, value).ptr;
  AppendNumberText(out, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

void AppendJsonFloat(std::string& out, float value) {
  if (AppendNonFinite(out, value)) return;
  char buffer[32];
  const char* end = ToChars(buffer, buffer + sizeof buffer, value).ptr;
  const std::string_view shortest(buffer, static_cast<std::size_t>(end - buffer));
  // A reader takes the text as a double and narrows it; in rare cases that
  // rounds twice to a neighbouring float, and then only the exact widened value is safe.
  double asRead = 0;
  FromChars(shortest.data(), shortest.data() + shortest.size(), asRead);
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
  if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
    error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text, DuplicateKeyCheck());
  } catch (const DuplicateKey& duplicate) {
    error = "the key \"" + Shortened(duplicate.key, 40) + "\" appears twice in one object";
  } catch (const nlohmann::json::exception& failure) {
    // Syntax errors, but also numbers too large for a double ("1e309").
    error = Shortened(failure.what(), kMaxErrorLength);
  }
  return std::nullopt;
}

}  // namespace engine
