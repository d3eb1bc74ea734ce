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

}  // namespace
}  // namespace engine
