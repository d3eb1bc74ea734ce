#include "game/core/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

constexpr int kLastFiniteIndex = 102;  // the largest double is below 1000^103

// 1000^i, each the double nearest to it (decimal literals are rounded once).
constexpr std::array<double, kLastFiniteIndex + 1> kPowersOfThousand = {
    1e0,   1e3,   1e6,   1e9,   1e12,  1e15,  1e18,  1e21,  1e24,  1e27,  1e30,  1e33,  1e36,  1e39,  1e42,
    1e45,  1e48,  1e51,  1e54,  1e57,  1e60,  1e63,  1e66,  1e69,  1e72,  1e75,  1e78,  1e81,  1e84,  1e87,
    1e90,  1e93,  1e96,  1e99,  1e102, 1e105, 1e108, 1e111, 1e114, 1e117, 1e120, 1e123, 1e126, 1e129, 1e132,
    1e135, 1e138, 1e141, 1e144, 1e147, 1e150, 1e153, 1e156, 1e159, 1e162, 1e165, 1e168, 1e171, 1e174, 1e177,
    1e180, 1e183, 1e186, 1e189, 1e192, 1e195, 1e198, 1e201, 1e204, 1e207, 1e210, 1e213, 1e216, 1e219, 1e222,
    1e225, 1e228, 1e231, 1e234, 1e237, 1e240, 1e243, 1e246, 1e249, 1e252, 1e255, 1e258, 1e261, 1e264, 1e267,
    1e270, 1e273, 1e276, 1e279, 1e282, 1e285, 1e288, 1e291, 1e294, 1e297, 1e300, 1e303, 1e306,
};

// The suffix texts by index. Index 0 is empty, 1 to 4 are K, M, B, T; then 26
// two-letter suffixes per first letter, which runs a, t, u, v, w, x, y, z.
struct SuffixTable {
  std::array<std::array<char, 2>, kLastSuffixIndex + 1> letters{};
  std::array<unsigned char, kLastSuffixIndex + 1> lengths{};

  constexpr SuffixTable() {
    constexpr char kNamed[] = "KMBT";
    for (int i = 1; i < 5; ++i) {
      letters[i] = {kNamed[i - 1], 0};
      lengths[i] = 1;
    }
    constexpr char kFirstLetters[] = "atuvwxyz";
    for (int i = 5; i <= kLastSuffixIndex; ++i) {
      letters[i] = {kFirstLetters[(i - 5) / 26], static_cast<char>('a' + (i - 5) % 26)};
      lengths[i] = 2;
    }
  }

  std::string_view operator[](int index) const { return {letters[index].data(), lengths[index]}; }
};
constexpr SuffixTable kSuffixes;

// The amount divided by 1000 once per step, as often as it takes to fall below 1000
// (at most 212 times); each step rounds, so the rounding accumulates.
double DivideStepByStep(double amount, int& index) {
  index = 0;
  while (amount >= 1000 && index < kLastSuffixIndex) {
    amount /= 1000;
    ++index;
  }
  return amount;
}

// One division by the table entry gives the step-by-step quotient to within about
// 1e-11 (at most 104 roundings of half an ulp, on a value below 1000). Only where
// that could change the printed text does the quotient come from the steps: next to
// the ends of [1, 1000), where the count of steps is decided, and next to a half
// tenth, where the rounding of the 15-digit form is.
constexpr double kStepDrift = 1e-10;

bool DriftCouldShow(double quotient) {
  if (quotient < 1 + kStepDrift || quotient > 1000 - kStepDrift) return true;
  const double tenths = quotient * 10;
  return std::fabs(tenths - std::floor(tenths) - 0.5) < kStepDrift * 10;
}

// The quotient and its suffix index for a finite amount of at least 1000.
double Quotient(double amount, int& index) {
  const auto above = std::upper_bound(kPowersOfThousand.begin() + 1, kPowersOfThousand.end(), amount);
  index = static_cast<int>(above - kPowersOfThousand.begin()) - 1;
  const double quotient = amount / kPowersOfThousand[index];
  // One or no division: the table gives exactly the steps' result.
  if (index <= 1 || !DriftCouldShow(quotient)) return quotient;
  return DivideStepByStep(amount, index);
}

// 10^0 to 10^14.
constexpr std::array<std::uint64_t, 15> kPowersOfTen = [] {
  std::array<std::uint64_t, 15> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

__extension__ using Product = unsigned __int128;

// The 15 significant digits of a finite value in [1, 1000] as an integer, rounded from
// the value's exact binary fraction with ties to even (what "%.14e" prints), and the
// decimal exponent of the first digit. The double is m * 2^-s with s from 43 to 52, so
// m * 10^(14 - exponent) is exact in 128 bits and the rounding is one shift.
std::uint64_t FifteenDigits(double value, int& exponent) {
  exponent = value >= 100 ? 2 : value >= 10 ? 1 : 0;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - static_cast<int>(bits >> 52);
  const Product scaled = Product{mantissa} * kPowersOfTen[static_cast<std::size_t>(14 - exponent)];
  auto digits = static_cast<std::uint64_t>(scaled >> shift);
  const Product rest = scaled & ((Product{1} << shift) - 1);
  const Product half = Product{1} << (shift - 1);
  if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
  // A value at or just below 10, 100 or 1000 rounds up to it: 16 digits.
  if (digits == kPowersOfTen[14] * 10) {
    digits /= 10;
    ++exponent;
  }
  return digits;
}

// Appends the fixed-point text with one decimal of a finite value in [1, 1000]. The
// value is first taken to 15 significant digits and that decimal form is rounded
// half away from zero, so 1.25 gives 1.3 and the double nearest 1.15 gives 1.2.
char* OneDecimal(char* out, double value, char decimalSeparator) {
  int exponent = 0;
  const std::uint64_t digits = FifteenDigits(value, exponent);
  // Keep the integer digits and one decimal; the first dropped digit decides.
  const std::uint64_t dropped = kPowersOfTen[static_cast<std::size_t>(13 - exponent)];
  std::uint64_t tenths = digits / dropped;
  if (digits % dropped / (dropped / 10) >= 5) ++tenths;

  out = std::to_chars(out, out + 8, tenths / 10).ptr;
  *out++ = decimalSeparator;
  *out++ = static_cast<char>('0' + tenths % 10);
  return out;
}

}  // namespace

std::string LargeNumberSuffix(int index) { return std::string(kSuffixes[index]); }

std::string FormatLargeNumber(double number, const engine::Locale& locale) {
  if (number < 1000) {
    // Out of float range a very negative amount becomes -infinity, which the
    // locale prints as its negative-infinity text.
    return locale.FormatGeneral(std::floor(static_cast<float>(number)));
  }
  // Not-a-number fails the test above and keeps index 0; infinity takes every division.
  if (std::isnan(number)) return locale.nanText();
  if (std::isinf(number)) return locale.infinityText() + std::string(kSuffixes[kLastSuffixIndex]);

  int index = 0;
  const double quotient = Quotient(number, index);
  char text[16];  // "1000.0" and a two-letter suffix at most
  char* end = OneDecimal(text, quotient, locale.decimalSeparator());
  const std::string_view suffix = kSuffixes[index];
  end = std::copy(suffix.begin(), suffix.end(), end);
  return std::string(text, end);
}
