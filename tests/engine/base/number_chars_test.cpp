/*
 * Checks the number-to-text and text-to-number conversions of portable_chars in three ways:
 * against fixed texts, against the standard library, and by reading back what was written. The
 * Portable and Library helpers turn the end pointer of a conversion into a string, so the tests
 * compare whole texts. The comparisons with the library compile only where the library announces
 * its floating-point conversions through __cpp_lib_to_chars. The known texts, the round trip and
 * the small-buffer test need no such support.
 */
#include "engine/base/number_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

template <class Real>
std::string Portable(Real value) {
  // The shortest text of a double takes at most 24 characters, as in -2.2250738585072014e-308, so
  // 64 bytes leave room. The string ends at the returned pointer, and no terminator is needed.
  char buffer[64];
  return std::string(buffer, portable_chars::ToChars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string Portable(double value, std::chars_format format, int precision) {
  // Fixed notation needs the larger buffer: 1e300 has 301 digits before the point, and a precision
  // of 17 brings the text to 319 characters.
  char buffer[400];
  return std::string(buffer, portable_chars::ToChars(buffer, buffer + sizeof buffer, value, format, precision).ptr);
}

template <class Real>
std::string Library(Real value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

TEST(PortableChars, ShortestTextsOfKnownValues) {
  struct Row {
    double value;
    const char* text;
  };
  // The shorter of fixed and scientific notation wins, and a tie goes to fixed: 0.001 and 1e-03
  // both take five characters. 12345678901234567890.0 prints as 20 fixed digits because
  // 1.2345678901234567e+19 takes 22, and those digits are the exact value of the nearest double.
  const Row rows[] = {
      {0.1, "0.1"},
      {-0.0, "-0"},
      {1e22, "1e+22"},
      {123456.0, "123456"},
      {1e-7, "1e-07"},
      {0.3 - 0.1, "0.19999999999999998"},
      {1.5e300, "1.5e+300"},
      {5e-324, "5e-324"},
      {12345678901234567890.0, "12345678901234567168"},
      {100.0, "100"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {1e15, "1e+15"},
      {0.001, "0.001"},
  };
  for (const Row& row : rows) EXPECT_EQ(Portable(row.value), row.text) << row.text;
  // Floats need their own shortest digits: widened to double first, 0.1f would print as
  // 0.10000000149011612.
  EXPECT_EQ(Portable(0.1f), "0.1");
  EXPECT_EQ(Portable(16777216.0f), "16777216");
  EXPECT_EQ(Portable(1.17549435e-38f), "1.1754944e-38");
}

#if defined(__cpp_lib_to_chars)
// The library's conversions are the reference: the portable ones must match them to
// the byte over every kind of value (random bit patterns reach all exponents, the
// subnormals and the powers of two whose lower gap is narrower).
TEST(PortableChars, MatchTheLibraryOnRandomValues) {
  std::mt19937_64 random(20261225);
  int checked = 0;
  for (int i = 0; i < 200000; ++i) {
    const double value = std::bit_cast<double>(random());
    // One pattern in 2048 has all exponent bits set and is an infinity or a NaN.
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(Portable(value), Library(value)) << std::bit_cast<std::uint64_t>(value);
    const float narrow = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(narrow)) {
      ASSERT_EQ(Portable(narrow), Library(narrow)) << std::bit_cast<std::uint32_t>(narrow);
    }
    ++checked;
  }
  // The loop runs from the smallest subnormal, 2^-1074, to the largest finite power, 2^1023. The
  // neighbour below the smallest one is zero, so zero is compared too.
  for (int exponent = -1074; exponent < 1024; ++exponent) {
    const double power = std::ldexp(1.0, exponent);
    ASSERT_EQ(Portable(power), Library(power)) << exponent;
    ASSERT_EQ(Portable(std::nextafter(power, 0.0)), Library(std::nextafter(power, 0.0))) << exponent;
  }
  EXPECT_GT(checked, 100000);
}

TEST(PortableChars, MatchTheLibraryWithAPrecision) {
  // 0.5 and 2.5 are exact ties at precision 0, and 999.95 lies next to a carry into a fourth
  // digit.
  const double values[] = {0, 1.25, -1.15, 999.95, 1e-5, 123456789.125, 1e300, 0.5, 2.5, 7.0 / 3};
  for (double value : values) {
    for (std::chars_format format :
         {std::chars_format::fixed, std::chars_format::scientific, std::chars_format::general}) {
      for (int precision : {0, 1, 2, 7, 14, 17}) {
        char buffer[400];
        const std::string library(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr);
        EXPECT_EQ(Portable(value, format, precision), library) << value << " " << precision;
      }
    }
  }
}

TEST(PortableChars, ReadLikeTheLibrary) {
  const std::vector<std::string> texts = {"1.5",     "-0.25", "1e10",  "1E-3",   "inf",  "-Infinity", "nan",
                                          "nan(x1)", ".5",    "5.",    "1e",     "1e+",  "+1",        " 1",
                                          "abc",     "-",     "1e400", "1e-400", "0x10", "12abc",     "0.000"};
  for (const std::string& text : texts) {
    double library = -7, portable = -7;
    const auto a = std::from_chars(text.data(), text.data() + text.size(), library);
    const auto b = portable_chars::FromChars(text.data(), text.data() + text.size(), portable);
    EXPECT_EQ(a.ec, b.ec) << text;
    EXPECT_EQ(a.ptr, b.ptr) << text;
    // Values are compared only after a successful read, and NaN is left out because it never
    // equals itself.
    if (a.ec == std::errc() && !std::isnan(library)) {
      EXPECT_EQ(library, portable) << text;
    }
    float libraryFloat = -7, portableFloat = -7;
    const auto c = std::from_chars(text.data(), text.data() + text.size(), libraryFloat);
    const auto d = portable_chars::FromChars(text.data(), text.data() + text.size(), portableFloat);
    EXPECT_EQ(c.ec, d.ec) << text;
    EXPECT_EQ(c.ptr, d.ptr) << text;
    if (c.ec == std::errc() && !std::isnan(libraryFloat)) {
      EXPECT_EQ(libraryFloat, portableFloat) << text;
    }
  }
}
#endif

TEST(PortableChars, ReadsWhatItWrites) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (!std::isfinite(value)) continue;
    const std::string text = Portable(value);
    double back = 0;
    portable_chars::FromChars(text.data(), text.data() + text.size(), back);
    ASSERT_EQ(back, value) << text;
  }
}

TEST(PortableChars, RefusesABufferTooSmall) {
  // 0.125 needs five characters, so three bytes cannot hold it. The failure must report the end of
  // the buffer, as std::to_chars does.
  char buffer[3];
  const auto result = portable_chars::ToChars(buffer, buffer + sizeof buffer, 0.125);
  EXPECT_EQ(result.ec, std::errc::value_too_large);
  EXPECT_EQ(result.ptr, buffer + sizeof buffer);
}

}  // namespace
}  // namespace engine
