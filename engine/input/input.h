#pragma once
// One input state per frame, fed by the window front end or by the headless driver.
// "Down" and "up" flags hold for exactly the frame that follows the event.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  TouchPhase phase = TouchPhase::Began;
};

// Which device or finger fed a pointer event: the mouse, or a finger by its id.
using PointerId = std::int64_t;
inline constexpr PointerId kMousePointer = -1;

// A press or a release of the primary pointer, where it happened.
struct PointerEvent {
  bool pressed = false;  // false: a release
  Vector2 position;
};

class Input {
 public:
  // Primary pointer: the left mouse button or the first touch. Screen pixels, origin
  // bottom-left, y up.
  bool GetMouseButtonDown(int button = 0) const { return button == 0 && pointerDown_; }
  // Held includes the frame of the press, so a tap shorter than a frame is seen held.
  bool GetMouseButton(int button = 0) const { return button == 0 && (holder_ || pointerDown_); }
  bool GetMouseButtonUp(int button = 0) const { return button == 0 && pointerUp_; }
  Vector2 mousePosition() const { return pointerPosition_; }
  // This frame's presses and releases of the primary pointer in the order they came: one
  // finger's release and another's press in the same frame are two gestures, not a tap.
  const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Most frames no key went down: that answer needs no key name built.
  bool GetKeyDown(std::string_view key) const { return !keysDown_.empty() && keysDown_.contains(std::string(key)); }
  // The mouse wheel's turn this frame: y positive away from the player (scroll up).
  Vector2 mouseScrollDelta() const { return scrollDelta_; }

  // Feeding, between frames. The primary pointer belongs to the one pointer that
  // pressed it until that pointer releases it: a press while it is held (a second
  // finger, the mouse beside a finger, or the same pointer again) starts nothing, and
  // the others' moves and releases are ignored, so one drag runs at a time. Each
  // returns false when it was ignored.
  bool PressPointer(Vector2 position, PointerId pointer = kMousePointer);
  bool MovePointer(Vector2 position, PointerId pointer = kMousePointer);
  bool ReleasePointer(Vector2 position, PointerId pointer = kMousePointer);
  // The holder went away without a release (the window lost focus mid-drag): the
  // press ends as if released where the pointer is, so no later press is locked out.
  void CancelPointer();
  void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
  void PressKey(std::string key) { keysDown_.insert(std::move(key)); }
  // Turns add up until the frame that reads them ends.
  void ScrollWheel(Vector2 delta) { scrollDelta_ = scrollDelta_ + delta; }

  // A gesture played by the game itself (a keyboard move plays a drag): one step a
  // frame, each fed after a frame ends as the front end's events are, by `pointer`.
  struct PointerStep {
    enum class Kind { Move, Press, Release } kind;
    Vector2 position;
  };
  void PlayGesture(std::vector<PointerStep> steps, PointerId pointer);
  bool PlayingGesture() const { return !gesture_.empty(); }

  // Called by the world after every frame: the one-frame flags expire.
  void EndFrame();

 private:
  bool pointerDown_ = false;
  bool pointerUp_ = false;
  std::optional<PointerId> holder_;  // the pointer that holds the primary pointer
  Vector2 pointerPosition_;
  std::vector<PointerEvent> pointerEvents_;
  std::vector<Touch> touches_;
  std::unordered_set<std::string> keysDown_;
  Vector2 scrollDelta_;
  std::vector<PointerStep> gesture_;  // the steps still to feed, next first
  std::size_t gestureNext_ = 0;
  PointerId gesturePointer_ = kMousePointer;
};

}  // namespace engine
