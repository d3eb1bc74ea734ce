#pragma once
// CallLoggingFailure: runs a call that may throw anything. A failure is logged and
// swallowed, so one misbehaving hook, callback or system never takes the game down.

#include <exception>
#include <string>

#include "engine/base/log.h"

namespace engine {

// Runs `call`. When it throws, writes `describe()` to the log, followed by ": " and the
// message for a std::exception, and returns false. `describe` runs only on a failure,
// so a call that succeeds builds no text.
template <class Call, class Describe>
bool CallLoggingFailure(Log& log, Call&& call, Describe&& describe) {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    log.Write(std::string(describe()) + ": " + e.what());
  } catch (...) {
    log.Write(std::string(describe()));
  }
  return false;
}

}  // namespace engine
