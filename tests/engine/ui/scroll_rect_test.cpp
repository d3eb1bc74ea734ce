#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface_scene.h"

namespace engine {
namespace {

using testing::InterfaceScene;

// A backdrop over the whole screen, and on it a list whose viewport spans x 100..400,
// y 200..600. The vertical list's content hangs from the viewport's top edge and holds
// rows of 100 pixels, each a button.
class ScrollRectTest : public ::testing::Test, protected InterfaceScene {
 protected:
  static constexpr Rect kViewport{100, 200, 300, 400};

  ScrollRectTest() {
    backdrop = &AddImage("backdrop", canvas, {0, 0, 540, 960});
    GameObject& list = AddRect("list", canvas, kViewport);
    scroll = &list.AddComponent<ScrollRect>();
    GameObject& view = AddImage("viewport", list, {0, 0, kViewport.width, kViewport.height});
    scroll->viewport = view.GetComponent<RectTransform>();
    content = &world.CreateObject("content", &view).AddComponent<RectTransform>();
    scroll->content = content;
  }

  void MakeVertical(float height, int rows) {
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, height};
    clicks.assign(static_cast<size_t>(rows), 0);
    for (int i = 0; i < rows; ++i) {
      const float top = height - 100 * static_cast<float>(i);
      items.push_back(&AddButton("row " + std::to_string(i), content->gameObject(),
                                 {0, top - 100, kViewport.width, 100}, clicks[static_cast<size_t>(i)]));
    }
  }

  void MakeHorizontal(float width) {
    scroll->horizontal = true;
    scroll->vertical = false;
    content->anchorMin = {0, 0};
    content->anchorMax = {0, 1};
    content->pivot = {0, 0.5f};
    content->sizeDelta = {width, 0};
    AddImage("tile", content->gameObject(), {0, 0, width, kViewport.height});
  }

  // Press, travel in even steps, release.
  void Drag(Vector2 from, Vector2 to, int steps = 4) {
    PressAt(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    ReleaseAt(to);
  }

  GameObject* backdrop = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<GameObject*> items;
  std::vector<int> clicks;
};

TEST_F(ScrollRectTest, DragMovesTheContentByThePointerTravelOnTheScrollingAxis) {
  MakeVertical(1000, 10);
  const Rect before = content->screenRect();
  Drag({250, 300}, {320, 450});
  const Rect after = content->screenRect();
  EXPECT_FLOAT_EQ(after.y, before.y + 150);
  EXPECT_FLOAT_EQ(after.x, before.x);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 150);
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
}

TEST_F(ScrollRectTest, ContentCannotBeDraggedPastItsEnds) {
  MakeVertical(1000, 10);
  Drag({250, 500}, {250, 300});  // already at the top
  EXPECT_FLOAT_EQ(content->screenRect().yMax(), kViewport.yMax());
  Drag({250, 210}, {250, 590});
  Drag({250, 210}, {250, 590});
  Drag({250, 210}, {250, 590});
  EXPECT_FLOAT_EQ(content->screenRect().y, kViewport.y);
  // Back down from the bottom end follows the pointer at once.
  Drag({250, 500}, {250, 450});
  EXPECT_FLOAT_EQ(content->screenRect().y, kViewport.y - 50);
}

TEST_F(ScrollRectTest, TheMouseWheelScrollsTheListUnderThePointerWithinItsEnds) {
  MakeVertical(1000, 10);
  const InterfaceEvents& events = world.Service<InterfaceEvents>();
  MoveTo({250, 400});
  world.input().ScrollWheel({0, -1});  // towards the player: further down the list
  world.input().ScrollWheel({0, -1});  // turns within a frame add up
  world.Step(kStep);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 2 * events.wheelStep);
  world.Step(kStep);  // the turn lasts one frame
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 2 * events.wheelStep);
  world.input().ScrollWheel({0, 50});
  world.Step(kStep);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);  // back at the top, and no further
  // Off the list the wheel scrolls nothing.
  MoveTo({50, 100});
  world.input().ScrollWheel({0, -1});
  world.Step(kStep);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

TEST_F(ScrollRectTest, HorizontalListScrollsSidewaysOnly) {
  MakeHorizontal(900);
  Drag({300, 300}, {200, 500});
  EXPECT_FLOAT_EQ(content->screenRect().x, kViewport.x - 100);
  EXPECT_FLOAT_EQ(content->screenRect().y, kViewport.y);
  Drag({390, 300}, {110, 300});
  Drag({390, 300}, {110, 300});
  Drag({390, 300}, {110, 300});
  EXPECT_FLOAT_EQ(content->screenRect().xMax(), kViewport.xMax());
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewportRestsAtItsTop) {
  MakeVertical(300, 3);
  Drag({250, 300}, {250, 500});
  EXPECT_FLOAT_EQ(content->screenRect().yMax(), kViewport.yMax());
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);
}

TEST_F(ScrollRectTest, DraggingARowScrollsInsteadOfClickingIt) {
  MakeVertical(1000, 10);
  // Row 1 spans y 400..500 on screen.
  Drag({250, 450}, {250, 480});
  EXPECT_EQ(clicks[1], 0);
  EXPECT_FALSE(items[1]->GetComponent<Button>()->pressed());
  // A wobble under the drag threshold is still a tap.
  const float scrolled = content->anchoredPosition.y;
  Drag({250, 450}, {253, 454}, 2);
  EXPECT_EQ(clicks[1], 1);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, scrolled);
}

TEST_F(ScrollRectTest, RowsOutsideTheViewportAreNotHit) {
  MakeVertical(1000, 10);
  // Row 4 lies at y 100..200, just below the viewport, over the backdrop.
  EXPECT_EQ(items[4]->GetComponent<RectTransform>()->screenRect(), (Rect{100, 100, 300, 100}));
  EXPECT_EQ(events().GraphicAt({250, 150}), backdrop->GetComponent<Image>());
  EXPECT_FALSE(events().Click(*items[4]));
  Tap({250, 150});
  EXPECT_EQ(clicks[4], 0);

  Drag({250, 300}, {250, 400});  // row 4 now at y 200..300
  EXPECT_TRUE(events().Click(*items[4]));
  EXPECT_EQ(clicks[4], 1);
}

TEST_F(ScrollRectTest, ClipRectIsTheViewportForItsDescendantsOnly) {
  MakeVertical(1000, 10);
  const auto rowClip = InterfaceClipRect(*items[7]);
  ASSERT_TRUE(rowClip.has_value());
  EXPECT_EQ(*rowClip, kViewport);
  EXPECT_FALSE(InterfaceClipRect(*backdrop).has_value());
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTheBottomEndToTheTopEnd) {
  MakeVertical(1000, 10);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(content->screenRect().y, kViewport.y);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
  // The content overflows by 600, so halfway leaves 300 of it below the viewport.
  scroll->SetNormalizedPosition({0, 0.5f});
  EXPECT_FLOAT_EQ(content->screenRect().y, kViewport.y - 300);
  scroll->SetNormalizedPosition({0, 4});
  EXPECT_FLOAT_EQ(content->screenRect().yMax(), kViewport.yMax());
}

TEST_F(ScrollRectTest, DisabledScrollRectDoesNotScrollAndItsRowsStillClick) {
  MakeVertical(1000, 10);
  scroll->SetEnabled(false);
  Drag({250, 450}, {250, 520});
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
  EXPECT_EQ(clicks[1], 0);  // released over row 0
  Drag({250, 450}, {250, 480});
  EXPECT_EQ(clicks[1], 1);
}

}  // namespace
}  // namespace engine
