#include "game/core/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/base/locale.h"

namespace {

struct Case {
  double amount;
  std::string text;
};

void ExpectFormats(const std::vector<Case>& cases, const engine::Locale& locale) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(FormatLargeNumber(c.amount, locale), c.text);
  }
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(FormatLargeNumberTest, AmountsBelowAThousandArePlainFlooredIntegers) {
  ExpectFormats(
      {
          {0, "0"},
          {12.7, "12"},
          {999.5, "999"},
          // The largest float below 1000.
          {std::nextafter(1000.0f, 0.0f), "999"},
          // Floor, not truncation toward zero.
          {-12.7, "-13"},
          {-0.5, "-1"},
      },
      engine::Locale::EnUs());
}

TEST(FormatLargeNumberTest, FloorsInSinglePrecision) {
  // The double just below 1000 becomes 1000 in float before the floor, yet
  // it is below 1000 and so still gets no suffix.
  EXPECT_EQ(FormatLargeNumber(std::nextafter(1000.0, 0.0), engine::Locale::EnUs()), "1000");
  // Beyond float range a very negative amount becomes negative infinity.
  EXPECT_EQ(FormatLargeNumber(-1e300, engine::Locale::EnUs()), "-∞");
  EXPECT_EQ(FormatLargeNumber(-kInfinity, engine::Locale::EnUs()), "-∞");
}

TEST(FormatLargeNumberTest, LargerAmountsGetOneDecimalAndASuffix) {
  ExpectFormats(
      {
          {1000, "1.0K"},
          {1500, "1.5K"},
          {55000, "55.0K"},
          {1e6, "1.0M"},
          {1e12, "1.0T"},
          {2.5e15, "2.5aa"},
          {DBL_MAX, "179.8vt"},
      },
      engine::Locale::EnUs());
}

TEST(FormatLargeNumberTest, RoundsTheFifteenDigitFormHalfAwayFromZero) {
  ExpectFormats(
      {
          // 1.25 is exact in binary: a half-even rounding would give 1.2.
          {1250, "1.3K"},
          // The double nearest 1.15 lies below it; its 15-digit form is a half.
          {1150, "1.2K"},
          // Rounded once to one decimal, not first to two.
          {1249.9, "1.2K"},
          {1240, "1.2K"},
      },
      engine::Locale::EnUs());
}

TEST(FormatLargeNumberTest, QuotientRoundingUpToAThousandKeepsTheLowerSuffix) {
  ExpectFormats(
      {
          {std::nextafter(1e6, 0.0), "1000.0K"},
          {999950, "1000.0K"},
          {999940, "999.9K"},
      },
      engine::Locale::EnUs());
}

TEST(FormatLargeNumberTest, SuffixFollowsTheNumberOfDivisions) {
  struct Row {
    int index;
    std::string suffix;
  };
  // After "az" the first letter moves on to t, u, v.
  const Row rows[] = {
      {1, "K"},   {2, "M"},   {3, "B"},   {4, "T"},   {5, "aa"},  {6, "ab"},   {30, "az"},
      {31, "ta"}, {56, "tz"}, {57, "ua"}, {82, "uz"}, {83, "va"}, {102, "vt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    const double amount = 2.5 * std::pow(10.0, 3 * row.index);
    EXPECT_EQ(FormatLargeNumber(amount, engine::Locale::EnUs()), "2.5" + row.suffix);
  }
}

// Built from the rule, not copied from the table: K, M, B, T, then groups of all 26
// second letters, the first letter a and then t onwards through the alphabet. The
// groups past "vt" only infinity reaches through FormatLargeNumber, so they are asked of
// the suffix table directly.
TEST(FormatLargeNumberTest, EverySuffixUpToZzFollowsTheRule) {
  std::vector<std::string> expected{"", "K", "M", "B", "T"};
  for (char first = 'a'; expected.size() <= kLastSuffixIndex;
       first = first == 'a' ? 't' : static_cast<char>(first + 1)) {
    for (char second = 'a'; second <= 'z'; ++second) expected.push_back({first, second});
  }
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(kLastSuffixIndex + 1));
  EXPECT_EQ(expected.back(), "zz");
  EXPECT_EQ(expected[102], "vt") << "the largest finite double's";
  for (int index = 0; index <= kLastSuffixIndex; ++index) {
    EXPECT_EQ(LargeNumberSuffix(index), expected[static_cast<std::size_t>(index)]) << index;
  }
}

TEST(FormatLargeNumberTest, NotANumberAndInfinity) {
  // Not-a-number takes no division; infinity takes all 212.
  ExpectFormats(
      {
          {std::numeric_limits<double>::quiet_NaN(), "NaN"},
          {kInfinity, "∞zz"},
      },
      engine::Locale::EnUs());
}

TEST(FormatLargeNumberTest, UsesTheLocaleDecimalSeparator) {
  ExpectFormats(
      {
          {1500, "1,5K"},
          {999950, "1000,0K"},
          {12.7, "12"},
      },
      engine::Locale::DeDe());
}

// The formatter's rules for a finite amount of at least 1000 written out plainly: one division by 1000 per step, the
// quotient taken to 15 significant digits, then rounded to tenths half away from zero.
std::string StepByStepReference(double number) {
  double amount = number;
  int index = 0;
  while (amount >= 1000 && index < 212) {
    amount /= 1000;
    ++index;
  }
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.14e", amount);
  const std::string digits = std::string(1, scientific[0]) + std::string(scientific + 2, 14);
  const int kept = std::atoi(scientific + 17) + 2;
  long long tenths = std::stoll(digits.substr(0, kept)) + (digits[kept] >= '5' ? 1 : 0);
  std::string suffix;
  if (index >= 5) {
    suffix = {"atuvwxyz"[(index - 5) / 26], static_cast<char>('a' + (index - 5) % 26)};
  } else {
    suffix = std::string("KMBT").substr(index - 1, 1);
  }
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + suffix;
}

void ExpectSameAsStepByStep(double amount) {
  SCOPED_TRACE(::testing::Message() << std::setprecision(17) << amount);
  EXPECT_EQ(FormatLargeNumber(amount, engine::Locale::EnUs()), StepByStepReference(amount));
}

TEST(FormatLargeNumberTest, DivisionsAccumulateAsIfTakenOneStepAtATime) {
  // A half tenth in the quotient times 1000^n: one division by 1000^n and n divisions
  // by 1000 round differently next to these, and the text must follow the n steps.
  for (int power = 2; power <= 102; ++power) {
    for (int halfTenths = 21; halfTenths < 20000; halfTenths += 194) {
      const double quotient = halfTenths / 20.0;
      for (int ulps = -2000; ulps <= 2000; ulps += 200) {
        const double amount = quotient * (1 + ulps * DBL_EPSILON) * std::pow(10.0, 3 * power);
        if (std::isfinite(amount)) ExpectSameAsStepByStep(amount);
      }
    }
  }
  // Next to each power of 1000, where the count of divisions is decided.
  for (int power = 1; power <= 102; ++power) {
    double below = std::pow(10.0, 3 * power), above = below;
    for (int step = 0; step < 50; ++step) {
      if (below >= 1000) ExpectSameAsStepByStep(below);
      ExpectSameAsStepByStep(above);
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, kInfinity);
    }
  }
}

// Quotients just below 10 and 100, whose 15-digit form rounds up into the next decade.
TEST(FormatLargeNumberTest, AgreesWithTheStepsBelowEachPowerOfTen) {
  for (const double decade : {10.0, 100.0, 1000.0}) {
    double quotient = decade;
    for (int step = 0; step < 40; ++step) {
      quotient = std::nextafter(quotient, 0.0);
      ExpectSameAsStepByStep(quotient * 1000);
      ExpectSameAsStepByStep(quotient * 1e6);
    }
  }
}

TEST(FormatLargeNumberTest, AgreesWithTheStepsOnAmountsOfEverySize) {
  std::mt19937_64 random(20261223);
  std::uniform_real_distribution<double> exponent(3, std::log10(DBL_MAX));
  for (int i = 0; i < 200000; ++i) ExpectSameAsStepByStep(std::pow(10.0, exponent(random)));
  ExpectSameAsStepByStep(DBL_MAX);
}

}  // namespace
