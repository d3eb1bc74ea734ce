#include "engine/storage/json_text.h"

#include "engine/base/number_chars.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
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

// Builds the document from the parser's events, refusing a key that appears twice in one
// object (the library would keep the last). Each key costs one lookup in its own
// object, so a file of many entries parses in linear-logarithmic time; the library's
// own callback parser rescans the enclosing object after every nested one.
class DocumentBuilder {
 public:
  using json = nlohmann::json;

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(json::number_integer_t value) { return Put(value); }
  bool number_unsigned(json::number_unsigned_t value) { return Put(value); }
  bool number_float(json::number_float_t value, const json::string_t&) { return Put(value); }
  bool string(json::string_t& value) { return Put(std::move(value)); }
  bool binary(json::binary_t& value) { return Put(json::binary(std::move(value))); }
  bool start_object(std::size_t) { return Open(json::object()); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(json::string_t& name) {
    json& object = *open_.back();
    if (object.contains(name)) {
      error_ = "the key \"" + Shortened(name, 40) + "\" appears twice in one object";
      return false;
    }
    slot_ = &object[name];
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) {
    // Syntax errors, but also numbers too large for a double ("1e309").
    error_ = Shortened(failure.what(), kMaxErrorLength);
    return false;
  }

  json& document() { return document_; }
  const std::string& error() const { return error_; }

 private:
  // Where the next value goes: the document itself, the open list, or the slot of the
  // key just read. std::map keeps the addresses of the values it holds.
  json* Place(json value) {
    if (open_.empty()) {
      document_ = std::move(value);
      return &document_;
    }
    json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    *slot_ = std::move(value);
    return slot_;
  }
  bool Put(json value) {
    Place(std::move(value));
    return true;
  }
  bool Open(json container) {
    open_.push_back(Place(std::move(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  json document_;
  std::vector<json*> open_;
  json* slot_ = nullptr;
  std::string error_;
};

// Walks one object's text member by member; each Read... returns false, with `broken_`
// set, when the text stops being an object there.
class MemberSplitter {
 public:
  explicit MemberSplitter(std::string_view text) : text_(text) {}

  JsonObjectMembers Split() {
    JsonObjectMembers result;
    SkipSpace();
    if (!Take('{')) return Broken(std::move(result), "not a JSON object");
    SkipSpace();
    if (!Take('}')) {
      for (;;) {
        JsonMemberText member;
        const std::size_t start = at_;
        if (!ReadString()) return Broken(std::move(result), "expected a key");
        member.key = text_.substr(start, at_ - start);
        SkipSpace();
        if (!Take(':')) return Broken(std::move(result), "expected ':' after a key");
        SkipSpace();
        const std::size_t valueStart = at_;
        if (!ReadValue()) return Broken(std::move(result), "expected a value");
        member.value = text_.substr(valueStart, at_ - valueStart);
        member.text = text_.substr(start, at_ - start);
        result.members.push_back(member);
        SkipSpace();
        if (Take('}')) break;
        if (!Take(',')) return Broken(std::move(result), "expected ',' or '}' after a value");
        SkipSpace();
      }
    }
    SkipSpace();
    if (at_ != text_.size()) return Broken(std::move(result), "text after the object");
    return result;
  }

 private:
  JsonObjectMembers Broken(JsonObjectMembers result, const char* why) {
    result.broken = std::string(why) + " at byte " + std::to_string(at_);
    return result;
  }
  bool Take(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  void SkipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }
  // From an opening quote to just past its closing one: the first quote not escaped by
  // an odd run of backslashes.
  bool ReadString() {
    if (!Take('"')) return false;
    for (;;) {
      const void* quote = std::memchr(text_.data() + at_, '"', text_.size() - at_);
      if (quote == nullptr) return false;
      const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(quote) - text_.data());
      std::size_t backslashes = 0;
      while (end - backslashes > at_ && text_[end - backslashes - 1] == '\\') ++backslashes;
      at_ = end + 1;
      if (backslashes % 2 == 0) return true;
    }
  }
  bool ReadValue() {
    if (at_ >= text_.size()) return false;
    const char first = text_[at_];
    if (first == '"') return ReadString();
    if (first == '{' || first == '[') return ReadNested();
    const std::size_t start = at_;
    while (at_ < text_.size() && std::string_view(" \t\n\r,:]}[{\"").find(text_[at_]) == std::string_view::npos) {
      ++at_;
    }
    return at_ > start;
  }
  // A list or object up to its matching bracket; strings inside may hold any bracket.
  bool ReadNested() {
    std::string closers;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '"') {
        if (!ReadString()) return false;
        continue;
      }
      ++at_;
      if (c == '{' || c == '[') {
        closers.push_back(c == '{' ? '}' : ']');
      } else if (c == '}' || c == ']') {
        if (closers.empty() || closers.back() != c) return false;
        closers.pop_back();
        if (closers.empty()) return true;
      }
    }
    return false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

JsonObjectMembers SplitJsonObject(std::string_view text) { return MemberSplitter(text).Split(); }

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
  DocumentBuilder builder;
  try {
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) {
      return std::move(builder.document());
    }
    error = builder.error();
  } catch (const nlohmann::json::exception& failure) {
    error = Shortened(failure.what(), kMaxErrorLength);
  }
  return std::nullopt;
}

}  // namespace engine
