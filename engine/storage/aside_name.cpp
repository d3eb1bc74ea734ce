/*
 * Builds a time-stamped name for something set aside, asking the caller's `taken` until a name is
 * free. Nothing is reserved here: the caller must use the name before asking again.
 */
#include "engine/storage/aside_name.h"

#include <cstdio>

#include "engine/base/date_time.h"

namespace engine {

std::string UnreadableAsideName(std::string_view name, const std::function<bool(const std::string&)>& taken) {
  return StampedAsideName(name, "unreadable", taken);
}

std::string StampedAsideName(std::string_view name, std::string_view reason,
                             const std::function<bool(const std::string&)>& taken) {
  const DateTime now = DateTime::Now();
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                now.second);
  const std::string base = std::string(name) + "." + std::string(reason) + stamp;
  std::string aside = base;
  // The bare name is tried first, then -2, -3 and on; the loop ends only when `taken` returns
  // false.
  for (int suffix = 2; taken(aside); ++suffix) aside = base + "-" + std::to_string(suffix);
  return aside;
}

}  // namespace engine
