#include "game/core/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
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

}  // namespace
