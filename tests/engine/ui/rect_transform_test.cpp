#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"
#include "interface_scene.h"

namespace engine {
namespace {

using testing::InterfaceScene;

void ExpectRectNear(Rect actual, Rect expected) {
  constexpr float kTolerance = 1e-3f;
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.width, expected.width, kTolerance);
  EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

void ExpectPointNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class RectTransformTest : public ::testing::Test, protected InterfaceScene {
 protected:
  static RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

  // A child of `parent` with stretched anchors and the given inset on every side.
  RectTransform& AddStretched(GameObject& parent, float inset) {
    RectTransform& rect = world.CreateObject("stretched", &parent).AddComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {-2 * inset, -2 * inset};
    return rect;
  }
};

TEST_F(RectTransformTest, CanvasRectIsTheWholeScreen) {
  RectTransform& rect = canvas.AddComponent<RectTransform>();
  rect.anchoredPosition = {40, 40};  // a canvas is not laid out
  canvas.transform().SetLocalScale({2, 2, 2});
  world.screen() = {720, 1280};
  ExpectRectNear(rect.screenRect(), {0, 0, 720, 1280});
}

TEST_F(RectTransformTest, StretchedAnchorsFillTheParentRectInsetBySizeDelta) {
  GameObject& panel = AddRect("panel", canvas, {40, 100, 300, 500});
  ExpectRectNear(AddStretched(panel, 0).screenRect(), {40, 100, 300, 500});
  ExpectRectNear(AddStretched(panel, 10).screenRect(), {50, 110, 280, 480});
  ExpectRectNear(AddStretched(canvas, 0).screenRect(), {0, 0, 540, 960});
}

TEST_F(RectTransformTest, PointAnchorAndPivotPlaceTheRectAtTheParentsCorner) {
  GameObject& panel = AddRect("panel", canvas, {40, 100, 300, 500});
  RectTransform& badge = world.CreateObject("badge", &panel).AddComponent<RectTransform>();
  badge.anchorMin = badge.anchorMax = {1, 1};
  badge.pivot = {1, 1};
  badge.sizeDelta = {100, 50};
  badge.anchoredPosition = {-10, -20};
  // Top-right corner of the panel at (340, 600); the badge hangs below-left of it.
  ExpectRectNear(badge.screenRect(), {340 - 10 - 100, 600 - 20 - 50, 100, 50});
  ExpectPointNear(badge.screenPosition(), {330, 580});
}

TEST_F(RectTransformTest, AnchoredPositionMovesThePivotFromThePivotWeightedAnchorPoint) {
  GameObject& panel = AddRect("panel", canvas, {0, 0, 400, 200});
  RectTransform& bar = world.CreateObject("bar", &panel).AddComponent<RectTransform>();
  bar.anchorMin = {0.25f, 0.5f};
  bar.anchorMax = {0.75f, 0.5f};
  bar.pivot = {0, 0.5f};
  bar.sizeDelta = {20, 40};
  bar.anchoredPosition = {5, 0};
  // Anchors span x 100..300, the rect is 200 + 20 wide, its left-middle pivot sits 5
  // right of the left anchor.
  ExpectRectNear(bar.screenRect(), {105, 80, 220, 40});
}

TEST_F(RectTransformTest, ScalerFactorTurnsCanvasUnitsIntoPixels) {
  CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};  // twice the 540x960 screen
  RectTransform& box = world.CreateObject("box", &canvas).AddComponent<RectTransform>();
  box.sizeDelta = {200, 100};
  box.anchoredPosition = {100, -40};
  ExpectRectNear(box.screenRect(), {270 + 50 - 50, 480 - 20 - 25, 100, 50});
  // Stretched children keep following the screen, not the reference.
  ExpectRectNear(AddStretched(canvas, 20).screenRect(), {10, 10, 520, 940});
}

TEST_F(RectTransformTest, SizeIsInCanvasUnitsAndIgnoresScales) {
  CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};  // one canvas unit is half a pixel
  RectTransform& panel = world.CreateObject("panel", &canvas).AddComponent<RectTransform>();
  panel.sizeDelta = {400, 300};
  panel.transform().SetLocalScale({0.5f, 2, 1});
  RectTransform& stretched = AddStretched(panel.gameObject(), 20);
  stretched.transform().SetLocalScale({3, 3, 1});
  ExpectPointNear(panel.size(), {400, 300});
  ExpectPointNear(stretched.size(), {360, 260});
  // On screen: canvas units times the scale factor times the own scale.
  EXPECT_NEAR(panel.screenRect().width, 400 * 0.5f * 0.5f, 1e-3f);
}

TEST_F(RectTransformTest, LocalScaleScalesAroundThePivot) {
  RectTransform& rect = RectOf(AddRect("box", canvas, {100, 100, 100, 50}));
  rect.transform().SetLocalScale({2, 3, 1});
  ExpectRectNear(rect.screenRect(), {100, 100, 200, 150});  // pivot at the bottom-left
  rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = {150, 125};  // same layout rect, now centred on its pivot
  ExpectRectNear(rect.screenRect(), {50, 50, 200, 150});
}

TEST_F(RectTransformTest, ParentScaleShrinksChildrenTowardsTheParentsPivot) {
  RectTransform& button = RectOf(AddRect("button", canvas, {100, 100, 200, 100}));
  button.pivot = {0.5f, 0.5f};
  button.anchoredPosition = {200, 150};  // layout 100..300 x 100..200, centre (200, 150)
  RectTransform& icon = RectOf(AddRect("icon", button.gameObject(), {0, 0, 40, 40}));
  button.transform().SetLocalScale({0.5f, 0.5f, 1});
  ExpectRectNear(button.screenRect(), {150, 125, 100, 50});
  // The icon's layout corner (100, 100) moves halfway towards (200, 150).
  ExpectRectNear(icon.screenRect(), {150, 125, 20, 20});
}

TEST_F(RectTransformTest, PlainObjectsBetweenRectsAreSkippedByTheLayout) {
  GameObject& panel = AddRect("panel", canvas, {40, 100, 300, 500});
  GameObject& group = world.CreateObject("group", &panel);
  ExpectRectNear(AddStretched(group, 0).screenRect(), {40, 100, 300, 500});
}

TEST_F(RectTransformTest, SetScreenPositionPutsThePivotOnThePointUnderScaledParents) {
  CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};
  GameObject& panel = AddRect("panel", canvas, {100, 200, 400, 400});
  panel.transform().SetLocalScale({0.5f, 0.25f, 1});
  RectTransform& coin = world.CreateObject("coin", &panel).AddComponent<RectTransform>();
  coin.anchorMin = coin.anchorMax = {1, 0};
  coin.sizeDelta = {40, 40};
  const Rect before = coin.screenRect();

  coin.SetScreenPosition({300, 700});
  ExpectPointNear(coin.screenPosition(), {300, 700});
  // The coin's own pivot is its centre, so the rect centres on the point at the same size.
  const Rect after = coin.screenRect();
  ExpectPointNear(after.center(), {300, 700});
  EXPECT_NEAR(after.width, before.width, 1e-3f);
  EXPECT_NEAR(after.height, before.height, 1e-3f);
}

}  // namespace
}  // namespace engine
