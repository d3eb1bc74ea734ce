/*
 * Adds a frame's length to scaled and real time, taking a negative length as zero.
 */
#include "engine/time/clock.h"

namespace engine {

void GameClock::Advance(float unscaledSeconds) {
  if (unscaledSeconds < 0) unscaledSeconds = 0;
  unscaledDeltaTime_ = unscaledSeconds;
  deltaTime_ = unscaledSeconds * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += unscaledSeconds;
  ++frameCount_;
}

}  // namespace engine
