#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void Input::PressPointer(Vector2 position) {
  pointerPosition_ = position;
  pointerDown_ = true;
  pointerHeld_ = true;
}

void Input::MovePointer(Vector2 position) { pointerPosition_ = position; }

void Input::ReleasePointer(Vector2 position) {
  pointerPosition_ = position;
  pointerUp_ = true;
  pointerHeld_ = false;
}

void Input::EndFrame() {
  pointerDown_ = false;
  pointerUp_ = false;
  keysDown_.clear();
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) {
      t.phase = TouchPhase::Stationary;
    }
  }
}

}  // namespace engine
