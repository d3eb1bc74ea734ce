/*
 * Each finger event first updates the touch list and then moves the one pointer to match its
 * phase, so the list is already current when the pointer calls run.
 */
#include "app/frontend/finger_feed.h"

#include <algorithm>
#include <vector>

namespace app {

namespace {

void UpdateTouches(engine::Input& input, int id, engine::Vector2 position, engine::TouchPhase phase) {
  std::vector<engine::Touch> touches = input.touches();
  auto it = std::find_if(touches.begin(), touches.end(), [id](const engine::Touch& t) { return t.fingerId == id; });
  // An unlisted finger is added whatever its phase, so a move without a press still shows up. A
  // finger that ended stays listed with that phase, since nothing here removes it.
  if (it == touches.end()) {
    touches.push_back({id, position, phase});
  } else {
    it->position = position;
    it->phase = phase;
  }
  input.SetTouches(std::move(touches));
}

}  // namespace

void FeedFinger(engine::Input& input, std::int64_t finger, engine::Vector2 position, engine::TouchPhase phase) {
  UpdateTouches(input, static_cast<int>(finger), position, phase);
  switch (phase) {
    case engine::TouchPhase::Began:
      // While the mouse or another finger holds the pointer, this press starts nothing.
      input.PressPointer(position, finger);
      break;
    case engine::TouchPhase::Moved:
      input.MovePointer(position, finger);
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
      input.ReleasePointer(position, finger);
      break;
    // A resting finger changes only the touch list.
    case engine::TouchPhase::Stationary:
      break;
  }
}

}  // namespace app
