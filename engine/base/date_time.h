#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A civil date and time in the device's local time zone, to the second.
struct DateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;

  static DateTime Now();
  static DateTime FromEpochSeconds(std::int64_t secondsSinceEpoch);
  std::int64_t ToEpochSeconds() const;

  // A real calendar date with hour, minute and second in range.
  bool IsValid() const;

  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// Elapsed seconds from a to b, negative when b is earlier; goes through the
// epoch so a daylight-saving change in between counts as the clock moved.
double SecondsBetween(DateTime a, DateTime b);

}  // namespace engine
