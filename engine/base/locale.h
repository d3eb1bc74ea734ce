#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/locale_date_pattern.h"

namespace engine {

// How a culture prints numbers and dates. The game prints through Current(),
// which a stored setting chooses; it starts as en-US.
class Locale {
 public:
  static const Locale& EnUs();
  static const Locale& DeDe();
  // Exact culture name such as "en-US"; nullptr for one the game doesn't know.
  static const Locale* ByName(std::string_view name);

  static const Locale& Current();
  static void SetCurrent(const Locale& locale);

  const std::string& name() const { return name_; }
  char decimalSeparator() const { return decimalSeparator_; }
  const std::string& nanText() const { return nanText_; }
  const std::string& infinityText() const { return infinityText_; }
  const std::string& negativeInfinityText() const { return negativeInfinityText_; }

  // Fixed point with `decimals` digits after the separator, no grouping.
  // Exact halves round to even; a value that rounds to zero prints without a minus.
  std::string FormatFixed(double value, int decimals) const;

  // At most 7 significant digits, trailing zeros dropped, exponent form
  // (1.234568E+07) once fixed point would need more digits or below 1E-04.
  std::string FormatGeneral(float value) const;

  // Short date, a space, long time: "12/17/2026 6:30:34 PM" or "17.12.2026 18:30:34".
  std::string FormatGeneral(const DateTime& time) const;
  std::optional<DateTime> ParseGeneral(std::string_view text) const;

 private:
  Locale(std::string name, char decimalSeparator, std::string_view dateTimePattern);

  // Swaps in the decimal separator and drops the minus of a zero.
  std::string Localized(std::string number) const;

  std::string name_;
  char decimalSeparator_;
  std::string nanText_ = "NaN";
  std::string infinityText_ = "\u221E";
  std::string negativeInfinityText_ = "-\u221E";
  DatePattern dateTime_;
};

}  // namespace engine
