#pragma once
// Whether the game window has a display to appear on. Without an X11 or Wayland
// session SDL would fall back to a driver that draws nowhere, and the window would
// run unseen until killed; the front end asks here first and says so instead.

#include <optional>
#include <string>
#include <string_view>

namespace app {

// What the process environment says about displays.
struct DisplayEnvironment {
  std::string display;         // DISPLAY: an X11 server
  std::string waylandDisplay;  // WAYLAND_DISPLAY: a Wayland compositor
  std::string videoDriver;     // SDL_VIDEODRIVER: a driver the user chose

  static DisplayEnvironment OfThisProcess();
};

// Nothing when a window can be expected to show; otherwise the reason it cannot.
std::optional<std::string> WhyNoDisplay(const DisplayEnvironment& environment);
// The same once SDL has started its video with `startedDriver`: a driver that draws
// nowhere counts as no display unless the user chose it.
std::optional<std::string> WhyNoDisplay(const DisplayEnvironment& environment, std::string_view startedDriver);

// The message for the player: what is missing and how to play without a display.
std::string NoDisplayMessage(const std::string& reason);

}  // namespace app
