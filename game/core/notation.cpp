#include "game/core/notation.h"

#include <atomic>
#include <charconv>
#include <cmath>

#include "game/core/number_format.h"

namespace {

std::atomic<Notation>& Current() {
  static std::atomic<Notation> notation{Notation::Letters};
  return notation;
}

// A finite amount of at least 1000 as three significant digits: `digits` in 100..999
// and the power of ten of the first digit.
struct ThreeDigits {
  int digits = 0;
  int exponent = 0;
};

ThreeDigits RoundToThreeDigits(double value) {
  // "d.dddddddddddddde+XXX": 15 significant digits, then the exponent.
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14).ptr;
  ThreeDigits rounded;
  std::from_chars(text + 18, end, rounded.exponent);  // past "d.", 14 digits and "e+"
  rounded.digits = (text[0] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
  if (text[4] >= '5') ++rounded.digits;
  if (rounded.digits == 1000) {
    rounded.digits = 100;
    ++rounded.exponent;
  }
  return rounded;
}

// The three digits with the separator after the first `before` of them (none when 3).
std::string Mantissa(int digits, int before, char separator) {
  std::string text = std::to_string(digits);
  if (before < 3) text.insert(text.begin() + before, separator);
  return text;
}

}  // namespace

Notation CurrentNotation() { return Current().load(std::memory_order_relaxed); }

void SetCurrentNotation(Notation notation) { Current().store(notation, std::memory_order_relaxed); }

std::string FormatInNotation(double number, Notation notation, const engine::Locale& locale) {
  // Small amounts and not-a-number read the same in every notation.
  if (notation == Notation::Letters || !(number >= 1000)) return FormatLargeNumber(number, locale);
  if (std::isinf(number)) return locale.infinityText();
  const ThreeDigits rounded = RoundToThreeDigits(number);
  const char separator = locale.decimalSeparator();
  if (notation == Notation::Scientific) {
    return Mantissa(rounded.digits, 1, separator) + "e" + std::to_string(rounded.exponent);
  }
  const int shift = rounded.exponent % 3;
  return Mantissa(rounded.digits, shift + 1, separator) + "E" + std::to_string(rounded.exponent - shift);
}

std::string FigureText(double figure, std::string lettersText) {
  const Notation notation = CurrentNotation();
  if (notation == Notation::Letters) return lettersText;
  return FormatInNotation(figure, notation, engine::Locale::Current());
}
