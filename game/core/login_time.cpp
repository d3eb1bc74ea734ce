/*
 * A stamp is written and parsed in the current locale's general format, and its age is the
 * difference from now.
 */
#include "game/core/login_time.h"

#include <algorithm>

#include "engine/base/date_time.h"
#include "engine/base/locale.h"

std::string LoginTimeNow() { return engine::Locale::Current().FormatGeneral(engine::DateTime::Now()); }

double SecondsSinceLogin(std::string_view lastLogin) {
  const auto then = engine::Locale::Current().ParseGeneral(lastLogin);
  return then ? std::max(0.0, engine::SecondsBetween(*then, engine::DateTime::Now())) : 0;
}
