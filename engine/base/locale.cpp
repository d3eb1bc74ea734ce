/*
 * Prints numbers and dates the way a culture writes them, from two fixed locales built on first
 * use. Finite numbers are first made with a '.', then pass through Localized, which swaps the
 * separator; NaN and the infinities return their own texts before that. Dates go to the locale's
 * DatePattern. The current locale is one shared atomic pointer, so one thread can switch it while
 * another reads it.
 */
#include "engine/base/locale.h"

#include "engine/base/number_chars.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Beyond this a double has no meaningful digits left to show.
constexpr int kMaxDecimals = 40;
// The longest double in fixed point has 309 integer digits.
constexpr std::size_t kFixedBufferSize = 1 + 309 + 1 + kMaxDecimals;

// A function-local static, so it is set to EnUs() on first use, whatever order other static
// objects are built in.
std::atomic<const Locale*>& CurrentLocale() {
  static std::atomic<const Locale*> current{&Locale::EnUs()};
  return current;
}

}  // namespace

Locale::Locale(std::string name, char decimalSeparator, std::string_view dateTimePattern)
    : name_(std::move(name)), decimalSeparator_(decimalSeparator), dateTime_(dateTimePattern, "AM", "PM") {}

const Locale& Locale::EnUs() {
  static const Locale locale("en-US", '.', "M/d/yyyy h:mm:ss tt");
  return locale;
}

const Locale& Locale::DeDe() {
  static const Locale locale("de-DE", ',', "dd.MM.yyyy HH:mm:ss");
  return locale;
}

const Locale* Locale::ByName(std::string_view name) {
  for (const Locale* locale : {&EnUs(), &DeDe()}) {
    if (locale->name() == name) return locale;
  }
  return nullptr;
}

const Locale& Locale::Current() { return *CurrentLocale().load(); }

// Only the address is kept, so the locale must live for as long as it is the current one; EnUs()
// and DeDe() last until the program ends.
void Locale::SetCurrent(const Locale& locale) { CurrentLocale().store(&locale); }

std::string Locale::FormatFixed(double value, int decimals) const {
  if (std::isnan(value)) return nanText_;
  if (std::isinf(value)) return value > 0 ? infinityText_ : negativeInfinityText_;
  char buffer[kFixedBufferSize];
  const auto result =
      ToChars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, std::clamp(decimals, 0, kMaxDecimals));
  return Localized(std::string(buffer, result.ptr));
}

std::string Locale::FormatGeneral(float value) const {
  if (std::isnan(value)) return nanText_;
  if (std::isinf(value)) return value > 0 ? infinityText_ : negativeInfinityText_;
  char buffer[32];
  // Whole numbers below 10^7 come out in this form as plain integers, and most amounts
  // shown are such: the integer conversion is the quicker way to the same text.
  if (std::fabs(value) < 1e7f && value == std::trunc(value)) {
    // Negative zero becomes the integer 0 here and so prints as "0".
    const auto whole = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long>(value));
    return Localized(std::string(buffer, whole.ptr));
  }
  const auto result = ToChars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  std::string text(buffer, result.ptr);
  // The conversion writes a small exponent letter: 1e+07 becomes 1E+07.
  std::replace(text.begin(), text.end(), 'e', 'E');
  return Localized(std::move(text));
}

std::string Locale::FormatGeneral(const DateTime& time) const { return dateTime_.Format(time); }

std::optional<DateTime> Locale::ParseGeneral(std::string_view text) const { return dateTime_.Parse(text); }

std::string Locale::Localized(std::string number) const {
  std::replace(number.begin(), number.end(), '.', decimalSeparator_);
  // Looks at the rounded digits, since they alone show whether the printed value is zero: -0.004
  // at two decimals arrives as "-0.00" and leaves as "0.00" in en-US.
  const bool zero = std::none_of(number.begin(), number.end(), [](char c) { return c >= '1' && c <= '9'; });
  if (zero && number.starts_with('-')) number.erase(0, 1);
  return number;
}

}  // namespace engine
