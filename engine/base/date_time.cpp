/*
 * Converts between epoch seconds and local calendar fields through the C library, which applies
 * the device's time zone, and checks fields against the Gregorian calendar.
 */
#include "engine/base/date_time.h"

#include <ctime>

namespace engine {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month indexes the table, so it must be 1..12; IsValid tests that before it calls here.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

DateTime DateTime::Now() { return FromEpochSeconds(std::time(nullptr)); }

DateTime DateTime::FromEpochSeconds(std::int64_t secondsSinceEpoch) {
  const auto seconds = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm local{};
  // A time the C library cannot convert comes back as the default, 1970-01-01 00:00:00.
  if (localtime_r(&seconds, &local) == nullptr) return DateTime{};
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::int64_t DateTime::ToEpochSeconds() const {
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;  // let the zone rules decide whether summer time applies
  return static_cast<std::int64_t>(std::mktime(&local));
}

bool DateTime::IsValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

double SecondsBetween(DateTime a, DateTime b) { return static_cast<double>(b.ToEpochSeconds() - a.ToEpochSeconds()); }

}  // namespace engine
