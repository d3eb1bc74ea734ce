/*
 * Translates one SDL event at a time into calls on the world's input state, or into focus and
 * pause calls on the world itself. Mouse and finger positions are first brought to one coordinate
 * system, drawable pixels counted from the bottom left. A finger updates the touch list and then
 * drives the pointer under its finger id, while the mouse drives the pointer alone. The minimised
 * flag is the one state kept between events.
 */
#include "app/window/sdl_input.h"

#include <string>

#include <algorithm>
#include <vector>

#include "engine/core/world.h"

namespace app {

namespace {

// Window points (top-left origin) to drawable pixels with the origin bottom-left.
engine::Vector2 ToScreen(WindowSize window, const engine::Screen& screen, float x, float y) {
  // The lower limit of 1 keeps a zero-sized window from dividing by zero. An 800 by 600 window on
  // a 1600 by 1200 screen scales by 2, so point (100, 50) becomes (200, 1100).
  const float sx = static_cast<float>(screen.width) / std::max(window.width, 1);
  const float sy = static_cast<float>(screen.height) / std::max(window.height, 1);
  return {x * sx, static_cast<float>(screen.height) - y * sy};
}

// Touch coordinates are normalised 0..1 over the window.
engine::Vector2 TouchToScreen(const engine::Screen& screen, float nx, float ny) {
  return {nx * screen.width, (1.0f - ny) * screen.height};
}

// Works on a copy of the touch list and sets it back whole. A finger not yet listed is added
// whatever its phase, so a move or release without a known press still shows up.
void UpdateTouches(engine::Input& input, SDL_FingerID finger, engine::Vector2 position,
                   engine::TouchPhase phase) {
  std::vector<engine::Touch> touches = input.touches();
  const int id = static_cast<int>(finger);
  auto it = std::find_if(touches.begin(), touches.end(),
                         [id](const engine::Touch& t) { return t.fingerId == id; });
  if (it == touches.end()) {
    touches.push_back({id, position, phase});
  } else {
    it->position = position;
    it->phase = phase;
  }
  input.SetTouches(std::move(touches));
}

}  // namespace

WindowEventResult SdlInput::Apply(const SDL_Event& event, engine::World& world, WindowSize window) {
  WindowEventResult result;
  engine::Input& input = world.input();
  const engine::Screen& screen = world.screen();
  switch (event.type) {
    case SDL_QUIT:
      result.closeRequested = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Touches also arrive as synthetic mouse events; the touch path handles them.
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        input.PressPointer(ToScreen(window, screen, event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        input.ReleasePointer(ToScreen(window, screen, event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        input.MovePointer(ToScreen(window, screen, event.motion.x, event.motion.y));
      }
      break;
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports the opposite sign, so it is negated back: -1.5 becomes 1.5.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      input.ScrollWheel({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
      break;
    }
    case SDL_FINGERDOWN: {
      const engine::Vector2 p = TouchToScreen(screen, event.tfinger.x, event.tfinger.y);
      UpdateTouches(input, event.tfinger.fingerId, p, engine::TouchPhase::Began);
      // While the mouse or another finger holds the pointer, this press starts nothing.
      input.PressPointer(p, event.tfinger.fingerId);
      break;
    }
    case SDL_FINGERMOTION: {
      const engine::Vector2 p = TouchToScreen(screen, event.tfinger.x, event.tfinger.y);
      UpdateTouches(input, event.tfinger.fingerId, p, engine::TouchPhase::Moved);
      input.MovePointer(p, event.tfinger.fingerId);
      break;
    }
    case SDL_FINGERUP: {
      const engine::Vector2 p = TouchToScreen(screen, event.tfinger.x, event.tfinger.y);
      // Marked as ended, not removed, so the release can still be read from the list.
      UpdateTouches(input, event.tfinger.fingerId, p, engine::TouchPhase::Ended);
      input.ReleasePointer(p, event.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN: {
      // Holding a key down counts as one press.
      if (event.key.repeat) break;
      const std::string key = SDL_GetKeyName(event.key.keysym.sym);
      // The one chord the game reads: the focus walking backwards.
      input.PressKey((event.key.keysym.mod & KMOD_SHIFT) && key == "Tab" ? "Shift+Tab" : key);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          world.ApplicationFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // The release of a press held now may never arrive.
          input.CancelPointer();
          world.ApplicationFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          // Pause and resume go out in pairs: SDL also sends "restored" when a window leaves the
          // maximised state, and without the flag that would resume a world that was not paused.
          if (!minimised_) world.ApplicationPause(true);
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
          if (minimised_) world.ApplicationPause(false);
          minimised_ = false;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return result;
}

}  // namespace app
