/*
 * Drives Input directly through press, move, release and cancel calls and reads back the button
 * state and pointer position. Down and Up last until EndFrame, while the held state carries over
 * from frame to frame, so the tests call EndFrame wherever one frame gives way to the next. Press,
 * move and release also take a pointer id, which decides whose calls count while the button is
 * held.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace engine {
namespace {

TEST(Input, DownAndUpLastOneFrameAndHeldLastsUntilTheRelease) {
  Input input;
  input.PressPointer({10, 20});
  EXPECT_TRUE(input.GetMouseButtonDown());
  EXPECT_TRUE(input.GetMouseButton());
  input.EndFrame();
  EXPECT_FALSE(input.GetMouseButtonDown());
  EXPECT_TRUE(input.GetMouseButton());
  input.ReleasePointer({30, 40});
  EXPECT_TRUE(input.GetMouseButtonUp());
  EXPECT_FALSE(input.GetMouseButton());
  EXPECT_EQ(input.mousePosition(), (Vector2{30, 40}));
  input.EndFrame();
  EXPECT_FALSE(input.GetMouseButtonUp());
}

TEST(Input, ATapShorterThanAFrameIsSeenDownHeldAndUpInThatFrame) {
  Input input;
  input.PressPointer({10, 20});
  input.ReleasePointer({10, 20});
  EXPECT_TRUE(input.GetMouseButtonDown());
  // The release has already come, yet the button still counts as held in the frame of its press,
  // so code that polls once a frame sees the tap. A release in a later frame, as in the test
  // above, ends the held state at once.
  EXPECT_TRUE(input.GetMouseButton());
  EXPECT_TRUE(input.GetMouseButtonUp());
  input.EndFrame();
  EXPECT_FALSE(input.GetMouseButton());
}

TEST(Input, OnlyTheLeftButtonIsThePointer) {
  Input input;
  input.PressPointer({1, 1});
  EXPECT_FALSE(input.GetMouseButtonDown(1));
  EXPECT_FALSE(input.GetMouseButton(2));
}

// One pointer holds the primary pointer from its press to its release; whatever the
// others do meanwhile starts, steers and ends nothing.
TEST(Input, OnlyThePointerThatPressedMovesAndReleasesUntilItLetsGo) {
  constexpr PointerId kFinger = 3;
  Input input;
  ASSERT_TRUE(input.PressPointer({10, 20}, kFinger));
  input.EndFrame();
  EXPECT_FALSE(input.PressPointer({50, 50}));           // the mouse beside the finger
  EXPECT_FALSE(input.PressPointer({60, 60}, kFinger));  // the same finger pressed again
  EXPECT_FALSE(input.GetMouseButtonDown());
  EXPECT_FALSE(input.MovePointer({70, 70}));
  EXPECT_FALSE(input.ReleasePointer({70, 70}));
  EXPECT_TRUE(input.GetMouseButton());
  EXPECT_FALSE(input.GetMouseButtonUp());
  EXPECT_EQ(input.mousePosition(), (Vector2{10, 20}));

  EXPECT_TRUE(input.MovePointer({15, 25}, kFinger));
  EXPECT_TRUE(input.ReleasePointer({16, 26}, kFinger));
  EXPECT_TRUE(input.GetMouseButtonUp());
  EXPECT_EQ(input.mousePosition(), (Vector2{16, 26}));
  input.EndFrame();
  EXPECT_TRUE(input.MovePointer({1, 2})) << "a free pointer follows any pointer's moves";
  EXPECT_TRUE(input.PressPointer({1, 2}));
  EXPECT_TRUE(input.GetMouseButtonDown());
}

TEST(Input, ACancelledPressEndsAsAReleaseAndFreesThePointer) {
  Input input;
  input.PressPointer({10, 20}, 4);
  input.MovePointer({30, 40}, 4);
  input.EndFrame();
  // Cancelling takes neither a position nor an id: the release happens at the last point moved to,
  // {30, 40}, whichever pointer holds the button.
  input.CancelPointer();
  EXPECT_TRUE(input.GetMouseButtonUp());
  EXPECT_FALSE(input.GetMouseButton());
  EXPECT_EQ(input.mousePosition(), (Vector2{30, 40}));
  input.EndFrame();
  input.CancelPointer();
  EXPECT_FALSE(input.GetMouseButtonUp()) << "nothing held, nothing to cancel";
  // Pointer 5 can press only because the cancel ended the hold of pointer 4.
  EXPECT_TRUE(input.PressPointer({1, 1}, 5));
}

}  // namespace
}  // namespace engine
