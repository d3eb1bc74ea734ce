/*
 * Judges from three environment variables, and once SDL has started also from the driver it chose,
 * whether a window could be seen; a reason comes back if not, nullopt if so, and the reason goes
 * into the message for the user.
 */
#include "app/window/display_check.h"

#include <cstdlib>

namespace app {

namespace {

// Unset and set-but-empty both give an empty string, so the checks below treat them alike.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

DisplayEnvironment DisplayEnvironment::OfThisProcess() {
  return {Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("SDL_VIDEODRIVER")};
}

std::optional<std::string> WhyNoDisplay(const DisplayEnvironment& environment) {
  // A driver named by the user is theirs to try (a console driver, a test's dummy).
  if (!environment.videoDriver.empty()) return std::nullopt;
  if (!environment.display.empty() || !environment.waylandDisplay.empty()) return std::nullopt;
  return "neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set";
}

std::optional<std::string> WhyNoDisplay(const DisplayEnvironment& environment, std::string_view startedDriver) {
  if (auto reason = WhyNoDisplay(environment)) return reason;
  // Must precede the driver test: with SDL_VIDEODRIVER=dummy, a started "dummy" is the user's
  // choice, not a fallback.
  if (!environment.videoDriver.empty()) return std::nullopt;
  // Reached only with a display variable set, for instance a stale DISPLAY=:0 that SDL could not
  // open.
  if (startedDriver == "offscreen" || startedDriver == "dummy") {
    return "SDL found no display and fell back to its '" + std::string(startedDriver) + "' driver";
  }
  return std::nullopt;
}

std::string NoDisplayMessage(const std::string& reason) {
  return "murkle-arena: no display found (" + reason +
         ").\n"
         "The game window needs an X11 or Wayland session. Without one:\n"
         "  murkle-arena --drive [SCRIPT]     play headless through driver commands\n"
         "  murkle-arena --screenshot FILE    write one frame of the game as a PNG\n";
}

}  // namespace app
