// A popup the rules hide at once (the wheel's "Back") still shrinks away on screen,
// as a picture only: the game sees it gone and the next tap reaches the playground.

#include <gtest/gtest.h>

#include <cstdint>

#include "app/window/offscreen_render.h"
#include "engine/core/world.h"
#include "engine/time/motion_preference.h"
#include "engine/ui/afterimage.h"
#include "engine/ui/rect_transform.h"
#include "game/bonus/bonus_names.h"
#include "playground_session.h"

namespace app {
namespace {

constexpr const char* kWheelPanel = "FortuneWheelPanel";

class PopupAfterimage : public app_test::PlaygroundSession {
 protected:
  // The wheel opened and at rest, then closed by its "Back": returns its panel.
  engine::GameObject* OpenAndCloseTheWheel() {
    EXPECT_TRUE(Click(bonus_names::kWheelHudButton));
    Run(0.5f);
    engine::GameObject* panel = world().Find(kWheelPanel);
    EXPECT_NE(panel, nullptr);
    EXPECT_TRUE(Click(bonus_names::kWheelBackButton));
    return panel;
  }
};

TEST_F(PopupAfterimage, TheClosedWheelIsGoneForTheGameAtOnceAndDrawnShrinkingOnlyInsideItsShrunkRect) {
  engine::GameObject* panel = OpenAndCloseTheWheel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(world().Find(bonus_names::kWheelPopup), nullptr) << "hidden at once";
  EXPECT_EQ(world().Find(kWheelPanel), nullptr);
  const engine::Rect whole = panel->GetComponent<engine::RectTransform>()->screenRect();

  Run(0.1f);
  const RgbaImage withAfterimage = Render();
  world().Service<engine::Afterimages>().Drop(*panel);
  RgbaImage without = Render();
  ASSERT_EQ(withAfterimage.width, without.width);

  // Half way through, the picture is a little over half the panel's size.
  const engine::Vector2 centre = whole.center();
  const float halfWidth = whole.width * 0.525f / 2 + 2, halfHeight = whole.height * 0.525f / 2 + 2;
  int inside = 0, outside = 0;
  for (int y = 0; y < without.height; ++y) {
    for (int x = 0; x < without.width; ++x) {
      const std::uint8_t* a = const_cast<RgbaImage&>(withAfterimage).At(x, y);
      const std::uint8_t* b = without.At(x, y);
      if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) continue;
      // Rows of the image run down from the top; the interface's y runs up.
      const float up = static_cast<float>(without.height - 1 - y);
      const bool within =
          std::abs(static_cast<float>(x) - centre.x) <= halfWidth && std::abs(up - centre.y) <= halfHeight;
      ++(within ? inside : outside);
    }
  }
  EXPECT_GT(inside, 20000) << "the shrinking panel is drawn";
  EXPECT_EQ(outside, 0) << "and nothing of it beyond its shrunk rect";
}

TEST_F(PopupAfterimage, ATapDuringTheCloseReachesTheButtonBelowAndReopensTheWheelWhole) {
  ASSERT_NE(OpenAndCloseTheWheel(), nullptr);
  world().Step(kStep);
  const engine::GameObject* hudButton = world().Find(bonus_names::kWheelHudButton);
  ASSERT_NE(hudButton, nullptr);
  const engine::Vector2 point = hudButton->GetComponent<engine::RectTransform>()->screenRect().center();
  ASSERT_FALSE(world().Service<engine::Afterimages>().Showing().empty()) << "still closing";
  world().input().PressPointer(point);
  world().Step(kStep);
  world().input().ReleasePointer(point);
  world().Step(kStep);
  EXPECT_NE(world().Find(kWheelPanel), nullptr) << "the wheel's own button took the tap";
  EXPECT_TRUE(world().Service<engine::Afterimages>().Showing().empty()) << "shown again, no afterimage";
}

TEST_F(PopupAfterimage, WithLessMotionTheWheelLeavesNoAfterimage) {
  world().Service<engine::MotionPreference>().reduced = true;
  ASSERT_NE(OpenAndCloseTheWheel(), nullptr);
  EXPECT_TRUE(world().Service<engine::Afterimages>().Showing().empty());
}

}  // namespace
}  // namespace app
