#include "app/window/frame_pacer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace app {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

constexpr Clock::duration kPeriod = milliseconds(16);
const Clock::time_point kStart = Clock::time_point{} + std::chrono::hours(1);

TEST(FramePacer, WithoutVsyncFramesBeginOnAGridOfPeriods) {
  FramePacer pacer(kPeriod, false, kPeriod);
  // Frames that take 2, 5 and 1 ms each still begin one period apart.
  EXPECT_EQ(pacer.NextFrameAt(kStart + milliseconds(2)), kStart + milliseconds(2) + kPeriod);
  EXPECT_EQ(pacer.NextFrameAt(kStart + milliseconds(2) + kPeriod + milliseconds(5)),
            kStart + milliseconds(2) + 2 * kPeriod);
  EXPECT_EQ(pacer.NextFrameAt(kStart + milliseconds(2) + 2 * kPeriod + milliseconds(1)),
            kStart + milliseconds(2) + 3 * kPeriod);
  EXPECT_TRUE(pacer.pacing());
}

TEST(FramePacer, ALateFrameStartsTheGridAnewInsteadOfRushing) {
  FramePacer pacer(kPeriod, false, kPeriod);
  const Clock::time_point first = pacer.NextFrameAt(kStart);
  // This frame ends 50 ms after it should have begun: the next begins at once...
  const Clock::time_point late = first + milliseconds(50);
  EXPECT_EQ(pacer.NextFrameAt(late), late);
  // ...and the one after a full period later, not sooner.
  EXPECT_EQ(pacer.NextFrameAt(late + milliseconds(1)), late + kPeriod);
}

class WaitingRenderer : public ::testing::TestWithParam<int> {};

// At 60 Hz as at 144 Hz: present returns at the display's rate, and nothing is added.
TEST_P(WaitingRenderer, IsNotHeldBack) {
  const Clock::duration refresh = std::chrono::microseconds(1'000'000 / GetParam());
  FramePacer pacer(kPeriod, true, refresh);
  Clock::time_point now = kStart;
  for (int frame = 0; frame < 500; ++frame) {
    now += refresh;
    EXPECT_EQ(pacer.NextFrameAt(now), now);
  }
  EXPECT_FALSE(pacer.pacing());
}

INSTANTIATE_TEST_SUITE_P(RefreshRates, WaitingRenderer, ::testing::Values(60, 144));

TEST(FramePacer, AVsyncThatDoesNotWaitIsFoundOutAndPaced) {
  FramePacer pacer(kPeriod, true, kPeriod);
  Clock::time_point now = kStart;
  Clock::time_point nextFrame = now;
  int framesBeforePacing = 0;
  while (!pacer.pacing() && framesBeforePacing < 1000) {
    now += milliseconds(1);  // "vsync" granted, yet frames come every millisecond
    nextFrame = pacer.NextFrameAt(now);
    ++framesBeforePacing;
  }
  ASSERT_TRUE(pacer.pacing());
  EXPECT_LT(framesBeforePacing, 60) << "found out within about half a second of frames";
  EXPECT_EQ(nextFrame, now + kPeriod);
  // From then on the frames keep to the grid.
  EXPECT_EQ(pacer.NextFrameAt(nextFrame + milliseconds(1)), nextFrame + kPeriod);
}

}  // namespace
}  // namespace app
