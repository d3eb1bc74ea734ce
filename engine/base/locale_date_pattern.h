#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"

namespace engine {

// A culture's date-time layout such as "M/d/yyyy h:mm:ss tt", used both to
// print and to read back. A single letter prints without a leading zero and
// reads one or two digits; a run of letters pads to that many digits and reads
// exactly that many. h is the 12-hour clock, H the 24-hour one, tt AM/PM.
class DatePattern {
 public:
  DatePattern(std::string_view pattern, std::string amDesignator, std::string pmDesignator);

  std::string Format(const DateTime& time) const;

  // Strict: the whole text must match and name a real date and time.
  std::optional<DateTime> Parse(std::string_view text) const;

 private:
  enum class Field { Year, Month, Day, Hour24, Hour12, Minute, Second, AmPm, Literal };
  struct Token {
    Field field;
    int width;
    std::string literal;
  };

  std::vector<Token> tokens_;
  std::string am_;
  std::string pm_;
};

}  // namespace engine
