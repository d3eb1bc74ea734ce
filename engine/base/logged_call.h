#pragma once
// CallLoggingFailure: runs a call that may throw anything. A failure is logged and
// swallowed, so one misbehaving hook, callback or system never takes the game down.

#include <exception>
#include <string>

#include "engine/base/log.h"

namespace engine {

// Inside a catch block: writes `description` to the log, followed by ": " and the
// message when the exception being handled is a std::exception.
inline void LogCaughtFailure(Log& log, const std::string& description) {
  try {
    throw;
  } catch (const std::exception& e) {
    log.Write(description + ": " + e.what());
  } catch (...) {
    log.Write(description);
  }
}

// Runs `call`. When it throws, writes `describe()` to the log, followed by ": " and the
// message for a std::exception, and returns false. `describe` runs only on a failure,
// so a call that succeeds builds no text.
template <class Call, class Describe>
bool CallLoggingFailure(Log& log, Call&& call, Describe&& describe) {
  try {
    call();
    return true;
  } catch (...) {
    LogCaughtFailure(log, describe());
  }
  return false;
}

}  // namespace engine
