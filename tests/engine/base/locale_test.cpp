/*
 * Checks how the en-US and de-DE cultures print numbers and dates and read dates back. Tables hold
 * one value with its expected text in both cultures, and parameterised tests run each row through
 * both. Parsing is the strict inverse of printing: text the culture would not have produced gives
 * nullopt. The current culture is shared state, so the test that changes it also sets it back.
 */
#include "engine/base/locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Locale, ByNameFindsTheKnownCultures) {
  // Compares addresses: a lookup returns the one shared object for the culture, and an unknown
  // name gives null.
  EXPECT_EQ(Locale::ByName("en-US"), &Locale::EnUs());
  EXPECT_EQ(Locale::ByName("de-DE"), &Locale::DeDe());
  // Names must match exactly; a bare language code or a trailing space finds nothing.
  for (const char* unknown : {"", "fr-FR", "en", "de-DE "}) {
    EXPECT_EQ(Locale::ByName(unknown), nullptr) << unknown;
  }
}

TEST(Locale, NamesAndSeparatorsMatchTheCulture) {
  EXPECT_EQ(Locale::EnUs().name(), "en-US");
  EXPECT_EQ(Locale::EnUs().decimalSeparator(), '.');
  EXPECT_EQ(Locale::DeDe().name(), "de-DE");
  EXPECT_EQ(Locale::DeDe().decimalSeparator(), ',');
}

TEST(Locale, CurrentStartsAsEnUsAndFollowsSetCurrent) {
  EXPECT_EQ(&Locale::Current(), &Locale::EnUs());
  Locale::SetCurrent(Locale::DeDe());
  EXPECT_EQ(&Locale::Current(), &Locale::DeDe());
  // Restores the starting culture for whichever test runs next in this process.
  Locale::SetCurrent(Locale::EnUs());
  EXPECT_EQ(&Locale::Current(), &Locale::EnUs());
}

// One number with its requested decimals and the text expected from each culture.
struct FixedCase {
  double value;
  int decimals;
  const char* enUs;
  const char* deDe;
};

class LocaleFormatFixed : public testing::TestWithParam<FixedCase> {};

TEST_P(LocaleFormatFixed, PrintsPlainFixedPointWithTheCulturesSeparator) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(Locale::EnUs().FormatFixed(c.value, c.decimals), c.enUs);
  EXPECT_EQ(Locale::DeDe().FormatFixed(c.value, c.decimals), c.deDe);
}

// Rounding can carry into the whole part (0.996 gives 1.00), and a negative count of decimals acts
// as zero. A result that rounds to zero loses its minus sign, and large values get neither digit
// grouping nor an exponent.
INSTANTIATE_TEST_SUITE_P(Values, LocaleFormatFixed,
                         testing::Values(FixedCase{1234.5, 2, "1234.50", "1234,50"},
                                         FixedCase{-3.14159, 3, "-3.142", "-3,142"},
                                         FixedCase{0.996, 2, "1.00", "1,00"},
                                         FixedCase{1234567.0, 0, "1234567", "1234567"}, FixedCase{7.25, -1, "7", "7"},
                                         FixedCase{-0.001, 2, "0.00", "0,00"}, FixedCase{-0.0, 1, "0.0", "0,0"},
                                         FixedCase{1e20, 1, "100000000000000000000.0", "100000000000000000000,0"}));

TEST(Locale, FormatFixedHandlesTheLargestDouble) {
  const std::string text = Locale::EnUs().FormatFixed(std::numeric_limits<double>::max(), 2);
  // The largest double has 309 digits before the separator; the separator and two decimals add
  // three.
  EXPECT_EQ(text.size(), 309u + 3u);
  // Reading the text back to the identical value shows that no significant digit was lost on the
  // way.
  EXPECT_EQ(std::stod(text), std::numeric_limits<double>::max());
}

struct GeneralCase {
  float value;
  const char* enUs;
  const char* deDe;
};

class LocaleFormatGeneral : public testing::TestWithParam<GeneralCase> {};

TEST_P(LocaleFormatGeneral, PrintsAtMostSevenSignificantDigits) {
  const GeneralCase& c = GetParam();
  EXPECT_EQ(Locale::EnUs().FormatGeneral(c.value), c.enUs);
  EXPECT_EQ(Locale::DeDe().FormatGeneral(c.value), c.deDe);
}

// The rows sit on both sides of the switch to exponents: 9999999 stays plain while 10000000
// becomes 1E+07, and 0.0001 stays plain while 0.00001 becomes 1E-05. 12345678 needs eight digits,
// so it is rounded to seven: 1.234568E+07. Negative zero prints as plain 0.
INSTANTIATE_TEST_SUITE_P(
    Values, LocaleFormatGeneral,
    testing::Values(GeneralCase{12.0f, "12", "12"}, GeneralCase{999.0f, "999", "999"}, GeneralCase{-5.0f, "-5", "-5"},
                    GeneralCase{0.5f, "0.5", "0,5"}, GeneralCase{0.1f, "0.1", "0,1"}, GeneralCase{0.0f, "0", "0"},
                    GeneralCase{-0.0f, "0", "0"}, GeneralCase{3.14159265f, "3.141593", "3,141593"},
                    GeneralCase{1234567.0f, "1234567", "1234567"}, GeneralCase{9999999.0f, "9999999", "9999999"},
                    GeneralCase{-9999999.0f, "-9999999", "-9999999"},
                    GeneralCase{12345678.0f, "1.234568E+07", "1,234568E+07"},
                    GeneralCase{10000000.0f, "1E+07", "1E+07"}, GeneralCase{0.0001f, "0.0001", "0,0001"},
                    GeneralCase{0.00001f, "1E-05", "1E-05"}, GeneralCase{-2.5e-10f, "-2.5E-10", "-2,5E-10"}));

TEST(Locale, NonFiniteNumbersUseTheCulturesTexts) {
  for (const Locale* locale : {&Locale::EnUs(), &Locale::DeDe()}) {
    EXPECT_EQ(locale->nanText(), "NaN");
    EXPECT_EQ(locale->infinityText(), "\u221E");
    EXPECT_EQ(locale->negativeInfinityText(), "-\u221E");
    // NaN is unequal even to itself, so the test compares texts; the number of decimals has no
    // effect on these values.
    EXPECT_EQ(locale->FormatFixed(kNaN, 2), locale->nanText());
    EXPECT_EQ(locale->FormatFixed(kInfinity, 2), locale->infinityText());
    EXPECT_EQ(locale->FormatFixed(-kInfinity, 2), locale->negativeInfinityText());
    EXPECT_EQ(locale->FormatGeneral(static_cast<float>(kNaN)), locale->nanText());
    EXPECT_EQ(locale->FormatGeneral(static_cast<float>(kInfinity)), locale->infinityText());
    EXPECT_EQ(locale->FormatGeneral(static_cast<float>(-kInfinity)), locale->negativeInfinityText());
  }
}

struct DateCase {
  DateTime time;
  const char* enUs;
  const char* deDe;
};

class LocaleDateTime : public testing::TestWithParam<DateCase> {};

TEST_P(LocaleDateTime, PrintsShortDateAndLongTime) {
  const DateCase& c = GetParam();
  EXPECT_EQ(Locale::EnUs().FormatGeneral(c.time), c.enUs);
  EXPECT_EQ(Locale::DeDe().FormatGeneral(c.time), c.deDe);
}

TEST_P(LocaleDateTime, ReadsItsOwnTextBack) {
  const DateCase& c = GetParam();
  // The result is an optional, and an empty one never equals a time, so a failed parse fails the
  // check as well.
  EXPECT_EQ(Locale::EnUs().ParseGeneral(c.enUs), c.time);
  EXPECT_EQ(Locale::DeDe().ParseGeneral(c.deDe), c.time);
}

// Midnight and noon are the hours where a 12-hour clock goes wrong easily: 0:05:09 prints as
// 12:05:09 AM and 12:00:00 as 12:00:00 PM. en-US leaves month, day and hour unpadded while de-DE
// pads them, and both write the year 999 as 0999.
INSTANTIATE_TEST_SUITE_P(
    Times, LocaleDateTime,
    testing::Values(DateCase{{2026, 12, 17, 18, 30, 34}, "12/17/2026 6:30:34 PM", "17.12.2026 18:30:34"},
                    DateCase{{2026, 1, 2, 9, 7, 3}, "1/2/2026 9:07:03 AM", "02.01.2026 09:07:03"},
                    DateCase{{2026, 3, 4, 0, 5, 9}, "3/4/2026 12:05:09 AM", "04.03.2026 00:05:09"},
                    DateCase{{2026, 3, 4, 12, 0, 0}, "3/4/2026 12:00:00 PM", "04.03.2026 12:00:00"},
                    DateCase{{2024, 2, 29, 23, 59, 59}, "2/29/2024 11:59:59 PM", "29.02.2024 23:59:59"},
                    DateCase{{999, 10, 31, 11, 59, 0}, "10/31/0999 11:59:00 AM", "31.10.0999 11:59:00"}));

TEST(Locale, ParseGeneralRejectsWhatTheCultureWouldNotPrint) {
  // Besides impossible dates and times, this covers stray spaces, a missing or lower-case PM, a
  // two-digit year and an unpadded minute. Hours outside 1 to 12 are refused even where the
  // meaning could be guessed, as in 18:30:34 PM.
  const char* const enUsRejects[] = {
      "",
      "garbage",
      "12/17/2026 6:30:34 PM ",
      " 12/17/2026 6:30:34 PM",
      "12/17/2026 6:30:34 PMx",
      "12/17/2026 6:30:34",
      "12/17/2026 18:30:34 PM",
      "12/17/2026 0:30:34 AM",
      "13/17/2026 6:30:34 PM",
      "0/17/2026 6:30:34 PM",
      "2/29/2025 6:30:34 PM",
      "4/31/2026 6:30:34 PM",
      "12/17/26 6:30:34 PM",
      "12/17/2026 6:60:34 PM",
      "12/17/2026 6:30:60 PM",
      "12/17/2026 6:3:34 PM",
      "123/17/2026 6:30:34 PM",
      "12/17/2026 6:30:34 pm",
      "17.12.2026 18:30:34",
  };
  for (const char* text : enUsRejects) {
    EXPECT_EQ(Locale::EnUs().ParseGeneral(text), std::nullopt) << '"' << text << '"';
  }
  // The day must be padded here, so 7.12.2026 fails where 07.12.2026 would be the printed form;
  // the seconds are required and AM or PM is not accepted.
  const char* const deDeRejects[] = {
      "",
      "17.12.2026 24:00:00",
      "32.12.2026 18:30:34",
      "17.13.2026 18:30:34",
      "17.12.2026 18:30",
      "17.12.2026 18:30:34 PM",
      "7.12.2026 18:30:34",
      "17/12/2026 18:30:34",
      "12/17/2026 6:30:34 PM",
  };
  for (const char* text : deDeRejects) {
    EXPECT_EQ(Locale::DeDe().ParseGeneral(text), std::nullopt) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace engine
