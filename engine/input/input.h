#pragma once
// One input state per frame, fed by the window front end or by the headless driver.
// "Down" and "up" flags hold for exactly the frame that follows the event.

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

class Input {
 public:
  // Primary pointer: the left mouse button or the first touch. Screen pixels, origin
  // bottom-left, y up.
  bool GetMouseButtonDown(int button = 0) const { return button == 0 && pointerDown_; }
  // Held includes the frame of the press, so a tap shorter than a frame is seen held.
  bool GetMouseButton(int button = 0) const { return button == 0 && (pointerHeld_ || pointerDown_); }
  bool GetMouseButtonUp(int button = 0) const { return button == 0 && pointerUp_; }
  Vector2 mousePosition() const { return pointerPosition_; }
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  bool GetKeyDown(std::string_view key) const { return keysDown_.contains(std::string(key)); }

  // Feeding, between frames.
  void PressPointer(Vector2 position);
  void MovePointer(Vector2 position);
  void ReleasePointer(Vector2 position);
  void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
  void PressKey(std::string key) { keysDown_.insert(std::move(key)); }

  // Called by the world after every frame: the one-frame flags expire.
  void EndFrame();

 private:
  bool pointerDown_ = false;
  bool pointerHeld_ = false;
  bool pointerUp_ = false;
  Vector2 pointerPosition_;
  std::vector<Touch> touches_;
  std::unordered_set<std::string> keysDown_;
};

}  // namespace engine
