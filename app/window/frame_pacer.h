#pragma once
// Keeps the window's loop at a steady rate when the renderer does not wait for the
// display: each frame then begins on the next tick of a fixed grid, and the loop
// sleeps until then instead of drawing as fast as the processor allows. A renderer
// that says it waits (vsync) is believed until frames come at more than twice the
// display's refresh rate; some do say so and then present at once (SDL's software
// renderer on a plain X11 window), and those are paced as well.

#include <chrono>

namespace app {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // `period`: a paced frame. `rendererWaits`: the renderer says it waits for the
  // display, which refreshes once every `refresh`.
  FramePacer(Clock::duration period, bool rendererWaits, Clock::duration refresh);

  // When the next frame should begin, the current one having been presented at `now`
  // (`now` itself when no wait is needed). A frame that ran late is not made up for
  // by rushing the next ones: the grid starts anew.
  Clock::time_point NextFrameAt(Clock::time_point now);
  bool pacing() const { return pacing_; }

 private:
  void WatchTheRenderer(Clock::time_point now);

  Clock::duration period_;
  Clock::duration refresh_;
  bool pacing_;
  Clock::time_point next_{};
  bool started_ = false;
  // Frames counted since `watchStart_` while the renderer is trusted to wait.
  int watchedFrames_ = 0;
  Clock::time_point watchStart_{};
};

}  // namespace app
