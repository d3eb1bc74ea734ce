#include "app/window/frame_pacer.h"

namespace app {

namespace {
// Frames watched before the renderer's own waiting is judged.
constexpr int kWatchedFrames = 30;
}  // namespace

FramePacer::FramePacer(Clock::duration period, bool rendererWaits, Clock::duration refresh)
    : period_(period), refresh_(refresh), pacing_(!rendererWaits) {}

void FramePacer::WatchTheRenderer(Clock::time_point now) {
  if (watchedFrames_ == 0) watchStart_ = now;
  if (++watchedFrames_ <= kWatchedFrames) return;
  // kWatchedFrames intervals have passed since watchStart_.
  if (now - watchStart_ < kWatchedFrames * refresh_ / 2) pacing_ = true;
  watchedFrames_ = 0;
}

FramePacer::Clock::time_point FramePacer::NextFrameAt(Clock::time_point now) {
  if (!pacing_) {
    WatchTheRenderer(now);
    if (!pacing_) return now;
  }
  if (!started_) {
    next_ = now;
    started_ = true;
  }
  next_ += period_;
  if (next_ < now) next_ = now;
  return next_;
}

}  // namespace app
