/*
 * Breaks a date layout into a list of tokens once, then walks that same list both to print a time
 * and to read one back. Each run of a known letter becomes a field with the run's length as its
 * width; runs of other characters become literals. Parsing moves one position through the text,
 * token by token, gives up at the first mismatch and checks the date as a whole only at the end.
 */
#include "engine/base/locale_date_pattern.h"

#include <charconv>

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

DatePattern::DatePattern(std::string_view pattern, std::string amDesignator, std::string pmDesignator)
    : am_(std::move(amDesignator)), pm_(std::move(pmDesignator)) {
  for (std::size_t i = 0; i < pattern.size();) {
    const char letter = pattern[i];
    // The run is [i, end): "dd.MM" gives Day with width 2, the literal "." and Month with width 2.
    std::size_t end = i;
    while (end < pattern.size() && pattern[end] == letter) ++end;
    const int width = static_cast<int>(end - i);
    switch (letter) {
      case 'y':
        tokens_.push_back({Field::Year, width, {}});
        break;
      case 'M':
        tokens_.push_back({Field::Month, width, {}});
        break;
      case 'd':
        tokens_.push_back({Field::Day, width, {}});
        break;
      case 'H':
        tokens_.push_back({Field::Hour24, width, {}});
        break;
      case 'h':
        tokens_.push_back({Field::Hour12, width, {}});
        break;
      case 'm':
        tokens_.push_back({Field::Minute, width, {}});
        break;
      case 's':
        tokens_.push_back({Field::Second, width, {}});
        break;
      case 't':
        tokens_.push_back({Field::AmPm, width, {}});
        break;
      default:
        tokens_.push_back({Field::Literal, 0, std::string(pattern.substr(i, end - i))});
    }
    i = end;
  }
}

std::string DatePattern::Format(const DateTime& time) const {
  std::string out;
  auto appendNumber = [&out](int value, int width) {
    std::string digits = std::to_string(value);
    // Width is a minimum, never a cut: 5 at width 2 gives "05", while 12 at width 1 stays "12".
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
  };
  // The 12-hour clock has no 0: hours 0 and 12 both show as 12, and 18 shows as 6.
  const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
  for (const Token& token : tokens_) {
    switch (token.field) {
      case Field::Year:
        appendNumber(time.year, token.width);
        break;
      case Field::Month:
        appendNumber(time.month, token.width);
        break;
      case Field::Day:
        appendNumber(time.day, token.width);
        break;
      case Field::Hour24:
        appendNumber(time.hour, token.width);
        break;
      case Field::Hour12:
        appendNumber(hour12, token.width);
        break;
      case Field::Minute:
        appendNumber(time.minute, token.width);
        break;
      case Field::Second:
        appendNumber(time.second, token.width);
        break;
      case Field::AmPm:
        // The whole designator is written, whatever the token's width.
        out += time.hour < 12 ? am_ : pm_;
        break;
      case Field::Literal:
        out += token.literal;
        break;
    }
  }
  return out;
}

std::optional<DateTime> DatePattern::Parse(std::string_view text) const {
  // Fields the pattern leaves out keep DateTime's defaults, so a pattern without hours, minutes
  // and seconds reads as midnight.
  DateTime time;
  int hour12 = 0;
  bool usesHour12 = false;
  bool afternoon = false;
  std::size_t pos = 0;

  auto readNumber = [&](int width, int& value) {
    // Width 1 takes one digit, or two if a second follows; a wider field needs exactly its width,
    // so "5" fails for dd while "05" passes. On failure neither pos nor the value changes.
    const std::size_t longest = width == 1 ? 2 : static_cast<std::size_t>(width);
    std::size_t end = pos;
    while (end < text.size() && end - pos < longest && IsDigit(text[end])) ++end;
    if (end == pos || (width > 1 && end - pos != longest)) return false;
    std::from_chars(text.data() + pos, text.data() + end, value);
    pos = end;
    return true;
  };

  for (const Token& token : tokens_) {
    bool matched = true;
    switch (token.field) {
      case Field::Year:
        matched = readNumber(token.width, time.year);
        break;
      case Field::Month:
        matched = readNumber(token.width, time.month);
        break;
      case Field::Day:
        matched = readNumber(token.width, time.day);
        break;
      case Field::Hour24:
        matched = readNumber(token.width, time.hour);
        break;
      case Field::Hour12:
        usesHour12 = true;
        matched = readNumber(token.width, hour12);
        break;
      case Field::Minute:
        matched = readNumber(token.width, time.minute);
        break;
      case Field::Second:
        matched = readNumber(token.width, time.second);
        break;
      case Field::AmPm:
        // The match is case-sensitive: "pm" is refused where pm_ is "PM".
        if (text.substr(pos).starts_with(am_)) {
          pos += am_.size();
        } else if (text.substr(pos).starts_with(pm_)) {
          pos += pm_.size();
          afternoon = true;
        } else {
          matched = false;
        }
        break;
      case Field::Literal:
        matched = text.substr(pos).starts_with(token.literal);
        // On a mismatch this may run past the end of the text, but the return below comes before
        // pos is used again; substr would throw on such a position.
        pos += token.literal.size();
        break;
    }
    if (!matched) return std::nullopt;
  }
  // Text left over after the last token makes the whole parse fail.
  if (pos != text.size()) return std::nullopt;
  if (usesHour12) {
    // Must come before the conversion, where % 12 would turn a 0 or a 13 into an hour that looks
    // real.
    if (hour12 < 1 || hour12 > 12) return std::nullopt;
    // 12 counts as 0 before the afternoon is added: 12 AM gives 0, 12 PM gives 12 and 6 PM gives
    // 18.
    time.hour = hour12 % 12 + (afternoon ? 12 : 0);
  }
  // Every token can match and still name no real day, such as 31.02.2026.
  if (!time.IsValid()) return std::nullopt;
  return time;
}

}  // namespace engine
