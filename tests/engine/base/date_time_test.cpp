/*
 * Checks conversion between local calendar time and epoch seconds, the signed difference between
 * two times, the current time, and calendar validation. DateTime values are built field by field,
 * and the tests move along the time line by adding to the epoch seconds.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace engine {
namespace {

TEST(DateTime, EpochSecondsRoundTripThroughLocalTime) {
  // Mid-month noons stay clear of any daylight-saving switch.
  for (int month = 1; month <= 12; ++month) {
    const DateTime time{2026, month, 15, 12, 34, 56};
    EXPECT_EQ(DateTime::FromEpochSeconds(time.ToEpochSeconds()), time);
  }
}

TEST(DateTime, SecondsBetweenCountsElapsedTime) {
  const DateTime start{2026, 12, 17, 18, 30, 34};
  // 90061 is one day, one hour, one minute and one second, so every clock field and the day change
  // together; the last value spans more than a year.
  for (const std::int64_t elapsed : {0LL, 1LL, 59LL, 3600LL, 90061LL, 400LL * 86400}) {
    const DateTime later = DateTime::FromEpochSeconds(start.ToEpochSeconds() + elapsed);
    EXPECT_EQ(SecondsBetween(start, later), static_cast<double>(elapsed));
    // Swapping the arguments flips the sign. For zero this expects -0.0, which compares equal to
    // 0.0.
    EXPECT_EQ(SecondsBetween(later, start), -static_cast<double>(elapsed));
  }
}

TEST(DateTime, NowIsTheDevicesLocalTime) {
  const DateTime expected = DateTime::FromEpochSeconds(std::time(nullptr));
  // The two clock readings are taken one after the other and may fall in different seconds, so a
  // small gap is allowed.
  EXPECT_LE(std::abs(SecondsBetween(expected, DateTime::Now())), 2.0);
}

TEST(DateTime, IsValidChecksTheCalendar) {
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_TRUE((DateTime{2024, 2, 29, 0, 0, 0}.IsValid()));
  EXPECT_TRUE((DateTime{2000, 2, 29, 23, 59, 59}.IsValid()));
  // 2025 is not divisible by 4, and 1900 is a century not divisible by 400, unlike 2000, so
  // neither has a 29 February. Second 60 is refused too, so a leap second cannot be represented.
  for (const DateTime invalid :
       {DateTime{2025, 2, 29, 0, 0, 0}, DateTime{1900, 2, 29, 0, 0, 0}, DateTime{2026, 4, 31, 0, 0, 0},
        DateTime{2026, 0, 1, 0, 0, 0}, DateTime{2026, 13, 1, 0, 0, 0}, DateTime{2026, 1, 0, 0, 0, 0},
        DateTime{2026, 1, 1, 24, 0, 0}, DateTime{2026, 1, 1, 0, 60, 0}, DateTime{2026, 1, 1, 0, 0, 60},
        DateTime{0, 1, 1, 0, 0, 0}, DateTime{2026, 1, 1, -1, 0, 0}}) {
    EXPECT_FALSE(invalid.IsValid()) << invalid.year << "-" << invalid.month << "-" << invalid.day << " " << invalid.hour
                                    << ":" << invalid.minute << ":" << invalid.second;
  }
}

}  // namespace
}  // namespace engine
