#include "engine/ui/canvas_scaler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

struct ScalerCase {
  Screen screen;
  float match;
  float expected;
};

class CanvasScalerTest : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScalerTest, FactorFollowsWidthHeightOrTheirLogBlend) {
  const ScalerCase& c = GetParam();
  World world;
  world.screen() = c.screen;
  GameObject& root = world.CreateObject("canvas");
  Canvas& canvas = root.AddComponent<Canvas>();
  CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};
  scaler.matchWidthOrHeight = c.match;
  EXPECT_NEAR(scaler.scaleFactor(), c.expected, 1e-5f);
  EXPECT_NEAR(canvas.scaleFactor(), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerTest,
                         ::testing::Values(
                             // Half the reference on both axes: every match gives one half.
                             ScalerCase{{540, 960}, 0, 0.5f}, ScalerCase{{540, 960}, 1, 0.5f},
                             ScalerCase{{540, 960}, 0.5f, 0.5f},
                             // Half as wide, as tall: width says 1/2, height says 1, halfway is 2^-0.5.
                             ScalerCase{{540, 1920}, 0, 0.5f}, ScalerCase{{540, 1920}, 1, 1},
                             ScalerCase{{540, 1920}, 0.5f, static_cast<float>(1 / std::sqrt(2.0))},
                             // Twice as wide, half as tall: the halfway blend cancels out.
                             ScalerCase{{2160, 960}, 0.5f, 1},
                             ScalerCase{{2160, 960}, 0.25f, static_cast<float>(std::sqrt(2.0))},
                             // A minimised window reports no size.
                             ScalerCase{{0, 0}, 0, 1}));

struct AreaCase {
  Screen screen;
  Rect area;
  float scale;
};

// A screen wider than 3:4 letterboxes the canvas in a centred 3:4 column, scaled to it;
// a portrait screen, however tall, keeps the whole of it.
TEST(CanvasScalerTest, AWideScreenLaysTheCanvasOutInACentredColumn) {
  for (const AreaCase& c : {AreaCase{{540, 960}, {0, 0, 540, 960}, 0.5f},
                            AreaCase{{1440, 3200}, {0, 0, 1440, 3200}, 1.0f * std::sqrt(1440.0f / 1080 * 3200 / 1920)},
                            AreaCase{{960, 540}, {277.5f, 0, 405, 540}, std::sqrt(405.0f / 1080 * 540 / 1920)},
                            AreaCase{{600, 800}, {0, 0, 600, 800}, std::sqrt(600.0f / 1080 * 800 / 1920)}}) {
    World world;
    world.screen() = c.screen;
    GameObject& root = world.CreateObject("canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    scaler.matchWidthOrHeight = 0.5f;
    scaler.widestAspect = 0.75f;
    EXPECT_EQ(canvas.screenArea(), c.area) << c.screen.width << "x" << c.screen.height;
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
    GameObject& child = world.CreateObject("stretched", &root);
    auto& rect = child.AddComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    EXPECT_EQ(rect.screenRect(), c.area) << "a full-screen rect covers the column";
  }
}

TEST(CanvasTest, WithoutAnEnabledScalerACanvasUnitIsAPixel) {
  World world;
  GameObject& root = world.CreateObject("canvas");
  Canvas& canvas = root.AddComponent<Canvas>();
  EXPECT_EQ(canvas.scaleFactor(), 1);
  root.AddComponent<CanvasScaler>().SetEnabled(false);
  EXPECT_EQ(canvas.scaleFactor(), 1);
}

}  // namespace
}  // namespace engine
