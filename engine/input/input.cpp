/*
 * Arbitrates one pointer among several sources and expires per-frame input state. A press makes
 * its source the holder, and until that source releases, presses and moves from others are
 * refused. Accepted presses and releases set flags and queue events, which EndFrame clears before
 * playing at most one gesture step through the same methods.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

bool Input::PressPointer(Vector2 position, PointerId pointer) {
  if (holder_) return false;
  holder_ = pointer;
  pointerPosition_ = position;
  pointerDown_ = true;
  pointerEvents_.push_back({true, position});
  return true;
}

// A free pointer may move it (the mouse hovering); a held one follows its holder only.
bool Input::MovePointer(Vector2 position, PointerId pointer) {
  if (holder_ && *holder_ != pointer) return false;
  pointerPosition_ = position;
  return true;
}

bool Input::ReleasePointer(Vector2 position, PointerId pointer) {
  // An empty holder compares unequal to any id, so a release without a press is refused too.
  if (holder_ != pointer) return false;
  holder_.reset();
  pointerPosition_ = position;
  pointerUp_ = true;
  pointerEvents_.push_back({false, position});
  return true;
}

void Input::CancelPointer() {
  if (holder_) ReleasePointer(pointerPosition_, *holder_);
}

// Replaces any unfinished gesture without releasing a press it already made.
void Input::PlayGesture(std::vector<PointerStep> steps, PointerId pointer) {
  gesture_ = std::move(steps);
  gestureNext_ = 0;
  gesturePointer_ = pointer;
}

void Input::EndFrame() {
  pointerDown_ = false;
  pointerUp_ = false;
  pointerEvents_.clear();
  keysDown_.clear();
  scrollDelta_ = {};
  // Finished touches go first; the rest become Stationary, so Began lasts one frame.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) {
      t.phase = TouchPhase::Stationary;
    }
  }
  // Runs after the clearing so the step's flags survive into the next frame; press then release
  // takes two calls.
  if (gestureNext_ < gesture_.size()) {
    const PointerStep step = gesture_[gestureNext_++];
    switch (step.kind) {
      case PointerStep::Kind::Move:
        MovePointer(step.position, gesturePointer_);
        break;
      case PointerStep::Kind::Press:
        PressPointer(step.position, gesturePointer_);
        break;
      case PointerStep::Kind::Release:
        ReleasePointer(step.position, gesturePointer_);
        break;
    }
    if (gestureNext_ == gesture_.size()) {
      gesture_.clear();
      gestureNext_ = 0;
    }
  }
}

}  // namespace engine
