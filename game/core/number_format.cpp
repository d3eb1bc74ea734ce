#include "game/core/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

}  // namespace

// Index 0 is empty, 1 to 4 are K, M, B, T; then 26 two-letter suffixes per
// first letter, which runs a, t, u, v, w, x, y, z.
std::string LargeNumberSuffix(int index) {
  static constexpr const char* kNamed[] = {"", "K", "M", "B", "T"};
  if (index < 5) {
    return kNamed[index];
  }
  static constexpr char kFirstLetters[] = "atuvwxyz";
  const int pairIndex = index - 5;
  return {kFirstLetters[pairIndex / 26], static_cast<char>('a' + pairIndex % 26)};
}

namespace {

// Fixed-point text with one decimal of a finite value in [1, 1000). The value
// is first taken to 15 significant digits and that decimal form is rounded
// half away from zero, so 1.25 gives 1.3 and the double nearest 1.15 gives 1.2.
std::string OneDecimal(double value, char decimalSeparator) {
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.14e", value);
  // "d.dddddddddddddde+XX": the 15 significant digits, then the exponent.
  const std::string digits = std::string(1, scientific[0]) + std::string(scientific + 2, 14);
  const int exponent = std::atoi(scientific + 17);

  // Keep the integer digits and one decimal; the first dropped digit decides.
  const int kept = exponent + 2;
  long long tenths = std::stoll(digits.substr(0, kept));
  if (digits[kept] >= '5') {
    ++tenths;
  }
  return std::to_string(tenths / 10) + decimalSeparator + std::to_string(tenths % 10);
}

}  // namespace

std::string FormatLargeNumber(double number, const engine::Locale& locale) {
  if (number < 1000) {
    // Out of float range a very negative amount becomes -infinity, which the
    // locale prints as its negative-infinity text.
    return locale.FormatGeneral(std::floor(static_cast<float>(number)));
  }

  // Not-a-number fails this test too and keeps index 0.
  double amount = number;
  int index = 0;
  while (amount >= 1000 && index < kLastSuffixIndex) {
    amount /= 1000;
    ++index;
  }

  if (std::isnan(amount)) {
    return locale.nanText() + LargeNumberSuffix(index);
  }
  if (std::isinf(amount)) {
    return locale.infinityText() + LargeNumberSuffix(index);
  }
  return OneDecimal(amount, locale.decimalSeparator()) + LargeNumberSuffix(index);
}
