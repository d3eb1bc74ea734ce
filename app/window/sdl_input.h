#pragma once
// Turns SDL events into the engine's input state and application events.

#include <SDL.h>

#include "engine/fwd.h"

namespace app {

struct WindowEventResult {
  bool closeRequested = false;
};

// The window's size in window points; its drawable size may be larger (high DPI).
struct WindowSize {
  int width = 1;
  int height = 1;
};

class SdlInput {
 public:
  // Applies one event; window pixel coordinates are converted to the world's
  // screen (drawable pixels, origin bottom-left).
  WindowEventResult Apply(const SDL_Event& event, engine::World& world, WindowSize window);

 private:
  bool minimised_ = false;
};

}  // namespace app
