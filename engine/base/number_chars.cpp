/*
 * Converts floating-point numbers to text and back, through std::to_chars and std::from_chars
 * where the feature macro is defined and through the C library otherwise. The portable writer
 * prints decimal digits with snprintf, tests them by reading them back with strtod or strtof, then
 * lays them out as fixed or scientific text. The portable reader first measures how much of the
 * input is a number and hands just that stretch to strtod or strtof. Portable output is written
 * whole or not at all, and without a terminating null.
 */
#include "engine/base/number_chars.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace engine {

// The library's own conversions when it has them (the feature macro says so).
#if defined(__cpp_lib_to_chars)
std::to_chars_result ToChars(char* first, char* last, double value) { return std::to_chars(first, last, value); }
std::to_chars_result ToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format, int precision) {
  return std::to_chars(first, last, value, format, precision);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
#else
// The portable_chars qualifier matters in these forwards: an unqualified call with the same
// arguments would pick this very function and recurse.
std::to_chars_result ToChars(char* first, char* last, double value) {
  return portable_chars::ToChars(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, float value) {
  return portable_chars::ToChars(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format, int precision) {
  return portable_chars::ToChars(first, last, value, format, precision);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return portable_chars::FromChars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return portable_chars::FromChars(first, last, value);
}
#endif

namespace portable_chars {

namespace {

// Checks the room before copying, so a buffer that is too small is left untouched; the result then
// points at last, as std::to_chars reports it.
std::to_chars_result Put(char* first, char* last, const std::string& text) {
  if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  return {std::copy(text.begin(), text.end(), first), std::errc()};
}

std::string Printf(const char* format, int precision, double value) {
  char buffer[400];  // %f of the largest double with the largest precision used here fits
  // snprintf returns the length the whole text needs, even when it was cut. 1e300 with %.200f
  // needs 301 + 1 + 200 = 502 characters, so it misses the buffer and is printed again into a
  // string of exactly that size. The extra character holds the terminator, which pop_back then
  // removes.
  const int length = std::snprintf(buffer, sizeof buffer, format, precision, value);
  if (length >= 0 && static_cast<std::size_t>(length) < sizeof buffer) return std::string(buffer, length);
  std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, precision, value);
  text.pop_back();
  return text;
}

std::string NonFinite(double value) {
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // The sign of a NaN must come from its sign bit, since comparing a NaN with 0 is false either
  // way.
  return std::signbit(value) ? "-nan" : "nan";
}

template <class Real>
Real ReadBack(const std::string& text) {
  // A float is parsed by strtof directly; going through double and narrowing would round twice and
  // could land on a different float.
  if constexpr (std::is_same_v<Real, float>) {
    return std::strtof(text.c_str(), nullptr);
  } else {
    return std::strtod(text.c_str(), nullptr);
  }
}

// Significant digits (no leading zero) and the power of ten of the first of them.
struct Digits {
  // The digits as one integer: 1234.5 is mantissa 12345, count 5, exponent 3. Even the 17 digits a
  // double may need fit in 64 bits.
  std::uint64_t mantissa = 0;
  int count = 0;
  int exponent = 0;
};

std::string ScientificText(const Digits& d) {
  std::string digits = std::to_string(d.mantissa);
  std::string text(1, digits[0]);
  if (digits.size() > 1) text += "." + digits.substr(1);
  char exponent[16];
  // The exponent has a sign and at least two digits: mantissa 15 with exponent -7 gives "1.5e-07".
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + exponent;
}

Digits Parse(const std::string& scientific) {
  // "d.ddddde+XX" as printf writes it.
  Digits d;
  std::size_t at = 0;
  for (; at < scientific.size() && scientific[at] != 'e'; ++at) {
    if (scientific[at] == '.') continue;
    d.mantissa = d.mantissa * 10 + static_cast<std::uint64_t>(scientific[at] - '0');
    ++d.count;
  }
  // The loop stopped on the 'e', so atoi starts at the sign after it: "1.25e-03" gives mantissa
  // 125, count 3, exponent -3.
  d.exponent = std::atoi(scientific.c_str() + at + 1);
  return d;
}

Digits DropTrailingZeros(Digits d) {
  // The exponent belongs to the first digit, so it stays as it is: 1500 with exponent 3 becomes 15
  // with exponent 3. One digit is always left.
  while (d.count > 1 && d.mantissa % 10 == 0) {
    d.mantissa /= 10;
    --d.count;
  }
  return d;
}

// The fewest significant digits that read back to `value`, and of those the nearest
// to it: the correctly rounded digits, or a neighbour where the gap below a power of
// two is narrower than the one above.
template <class Real>
Digits ShortestDigits(Real value) {
  // Expects a finite value above zero; Shortest deals with the sign, zero and non-finite values
  // beforehand. max_digits10 digits are enough to identify any value of the type, which bounds the
  // search.
  const int most = std::numeric_limits<Real>::max_digits10;
  for (int count = 1; count <= most; ++count) {
    const Digits rounded = Parse(Printf("%.*e", count - 1, value));
    if (ReadBack<Real>(ScientificText(rounded)) == value) return DropTrailingZeros(rounded);
    for (const int step : {-1, 1}) {
      Digits neighbour = rounded;
      neighbour.mantissa = static_cast<std::uint64_t>(static_cast<std::int64_t>(rounded.mantissa) + step);
      const std::string digits = std::to_string(neighbour.mantissa);
      // A step that changes the number of digits would no longer fit the exponent: 10 - 1 = 9
      // would be read as 9.0 instead of 0.9 times the same power of ten.
      if (neighbour.mantissa == 0 || static_cast<int>(digits.size()) != count) continue;
      if (ReadBack<Real>(ScientificText(neighbour)) == value) return DropTrailingZeros(neighbour);
    }
  }
  return DropTrailingZeros(Parse(Printf("%.*e", most - 1, value)));
}

template <class Real>
std::to_chars_result Shortest(char* first, char* last, Real value) {
  const double wide = static_cast<double>(value);
  if (!std::isfinite(wide)) return Put(first, last, NonFinite(wide));
  const std::string sign = std::signbit(wide) ? "-" : "";
  if (wide == 0) return Put(first, last, sign + "0");
  // fabs keeps the type of value, so a float is searched with float precision and not with the
  // longer digits of its double.
  const Digits d = ShortestDigits(std::fabs(value));
  const std::string scientific = sign + ScientificText(d);
  std::string fixed;
  const std::string digits = std::to_string(d.mantissa);
  // The last digit stands at power exponent - (count - 1), so the value is whole when that is not
  // negative. 1200 has digits 12 and exponent 3, and 3 >= 1. Printf gets the signed value here, so
  // sign is not added again.
  if (d.exponent >= d.count - 1) {
    // A whole number: all of its digits, exact as printf writes them.
    fixed = Printf("%.*f", 0, wide);
  } else if (d.exponent >= 0) {
    // The point goes after exponent + 1 digits: 12345 with exponent 3 becomes 1234.5.
    fixed = sign + digits.substr(0, static_cast<std::size_t>(d.exponent) + 1) + "." +
            digits.substr(static_cast<std::size_t>(d.exponent) + 1);
  } else {
    // Exponent -3 needs two zeros after the point, so digit 5 gives 0.005.
    fixed = sign + "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + digits;
  }
  // The shorter of the two; fixed when they are as long.
  return Put(first, last, fixed.size() <= scientific.size() ? fixed : scientific);
}

bool SameLetters(const char* at, const char* last, const char* word) {
  for (; *word; ++at, ++word) {
    // Setting bit 0x20 turns an ASCII capital into its small letter, so word must be given in
    // small letters.
    if (at == last || (*at | 0x20) != *word) return false;
  }
  return true;
}

// Where the number std::from_chars would read from `first` ends (first when none).
const char* EndOfNumber(const char* first, const char* last) {
  const char* at = first;
  // Only a minus is accepted. A leading plus or space ends the scan with no digits found, although
  // strtod would take both.
  if (at != last && *at == '-') ++at;
  // The longer word is tried first, or "infinity" would end after its first three letters.
  if (SameLetters(at, last, "infinity")) return at + 8;
  if (SameLetters(at, last, "inf")) return at + 3;
  if (SameLetters(at, last, "nan")) {
    const char* end = at + 3;
    if (end != last && *end == '(') {
      const char* close = end + 1;
      while (close != last && (std::isalnum(static_cast<unsigned char>(*close)) || *close == '_')) ++close;
      // Without a closing bracket the number is just the "nan" before it.
      if (close != last && *close == ')') return close + 1;
    }
    return end;
  }
  const char* digitsFrom = at;
  while (at != last && std::isdigit(static_cast<unsigned char>(*at))) ++at;
  bool anyDigit = at != digitsFrom;
  if (at != last && *at == '.') {
    const char* fraction = ++at;
    while (at != last && std::isdigit(static_cast<unsigned char>(*at))) ++at;
    anyDigit = anyDigit || at != fraction;
  }
  if (!anyDigit) return first;
  if (at != last && (*at == 'e' || *at == 'E')) {
    const char* exponent = at + 1;
    if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
    const char* exponentDigits = exponent;
    while (exponent != last && std::isdigit(static_cast<unsigned char>(*exponent))) ++exponent;
    // An exponent counts only if it has digits: "1e+" ends after the 1.
    if (exponent != exponentDigits) at = exponent;
  }
  return at;
}

template <class Real>
std::from_chars_result Read(const char* first, const char* last, Real& value) {
  const char* end = EndOfNumber(first, last);
  if (end == first) return {first, std::errc::invalid_argument};
  // The copy gives strtod its terminator and stops it from reading past the measured end, as it
  // would in "0x10", where only the 0 counts.
  const std::string text(first, end);
  errno = 0;
  const Real read = ReadBack<Real>(text);
  // An infinity that the text did not spell out is an overflow.
  const bool infinite =
      std::isinf(read) && !SameLetters(text.c_str() + (text[0] == '-'), text.c_str() + text.size(), "inf");
  // A zero result with a nonzero digit before the exponent is an underflow, as with 1e-400. For
  // 0e5 neither digit search before the 'e' succeeds, so it stays a plain zero.
  const bool vanished = read == 0 && text.find_first_of("123456789") < text.find_first_of("eE");
  // value is left unchanged on failure, while end still tells the caller where the number stops.
  if (infinite || vanished) return {end, std::errc::result_out_of_range};
  value = read;
  return {end, std::errc()};
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, double value) { return Shortest(first, last, value); }
std::to_chars_result ToChars(char* first, char* last, float value) { return Shortest(first, last, value); }

std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format, int precision) {
  if (!std::isfinite(value)) return Put(first, last, NonFinite(value));
  const char* pattern = format == std::chars_format::fixed        ? "%.*f"
                        : format == std::chars_format::scientific ? "%.*e"
                                                                  : "%.*g";
  return Put(first, last, Printf(pattern, precision, value));
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return Read(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) { return Read(first, last, value); }

}  // namespace portable_chars

}  // namespace engine
