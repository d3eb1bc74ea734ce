#include "engine/ui/canvas_scaler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/core/world.h"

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

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerTest,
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
