/*
 * Checks how CanvasReferenceScaler rewrites the settings of the CanvasScaler beside it to suit the
 * shape of the screen. Each test sets a screen, gives one object a scaler holding the authored
 * settings, adds the component under test and runs a single frame before it reads the scaler back.
 * The parameterised test has screens on both sides of the 16:9 portrait limit, and the separate
 * one has a screen of size zero.
 */
#include "game/ui/canvas_reference_scaler.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "widget_scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vector2;
using ui_test::kStep;
using ui_test::WidgetScene;

constexpr Vector2 kAuthored{1080, 1920};
constexpr float kAuthoredMatch = 0.5f;

struct ScreenCase {
  std::string name;
  engine::Screen screen;
  bool tall;  // at least 16:9 portrait
};

class CanvasReferenceScalerTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasReferenceScalerTest, TallScreensStretchTheReferenceHeightSquatOnesMatchHeight) {
  const ScreenCase& c = GetParam();
  WidgetScene scene(false);
  scene.world.screen() = c.screen;
  engine::GameObject& root = scene.world.CreateObject("HUD");
  auto& canvas = root.AddComponent<engine::Canvas>();
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  scaler.referenceResolution = kAuthored;
  scaler.matchWidthOrHeight = kAuthoredMatch;
  // The authored values are in the scaler before this component joins the object, so it finds them
  // whichever of its callbacks reads them first.
  auto& fit = root.AddComponent<CanvasReferenceScaler>();
  scene.world.Step(kStep);

  const float width = static_cast<float>(c.screen.width);
  const float height = static_cast<float>(c.screen.height);
  if (c.tall) {
    // The layout keeps its width and takes the screen's proportions.
    EXPECT_EQ(scaler.referenceResolution.x, kAuthored.x) << c.name;
    // For 1080 by 2340 this gives 1080 * 2340 / 1080 = 2340. For 540 by 960 it gives 1920, so an
    // exact 16:9 screen keeps the authored height at half size too.
    EXPECT_FLOAT_EQ(scaler.referenceResolution.y, kAuthored.x * height / width) << c.name;
    EXPECT_EQ(scaler.matchWidthOrHeight, kAuthoredMatch) << c.name;
    // The reference now has the screen's proportions, so the width and height ratios are equal and
    // the match value no longer affects the scale.
    EXPECT_NEAR(canvas.scaleFactor(), width / kAuthored.x, 1e-4f) << c.name;
  } else {
    // The whole authored height fits on the screen.
    EXPECT_EQ(scaler.referenceResolution, kAuthored) << c.name;
    EXPECT_EQ(scaler.matchWidthOrHeight, 1) << c.name;
    // A 1536 by 2048 screen scales by 2048 / 1920, about 1.07, although its width alone would
    // allow 1.42.
    EXPECT_NEAR(canvas.scaleFactor(), height / kAuthored.y, 1e-4f) << c.name;
  }
  EXPECT_EQ(fit.GetScreenReferenceResolution(), scaler.referenceResolution);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasReferenceScalerTest,
                         ::testing::Values(ScreenCase{"SixteenByNine", {1080, 1920}, true},
                                           ScreenCase{"NineteenAndAHalfByNine", {1080, 2340}, true},
                                           ScreenCase{"HalfSizeSixteenByNine", {540, 960}, true},
                                           ScreenCase{"FiveByThree", {1080, 1800}, false},
                                           ScreenCase{"FourByThree", {1536, 2048}, false},
                                           ScreenCase{"Landscape", {1920, 1080}, false}),
                         [](const auto& info) { return info.param.name; });

TEST(CanvasReferenceScalerSizeTest, AMinimisedWindowKeepsTheAuthoredSettings) {
  WidgetScene scene(false);
  // With no width, height / width has no usable value, so neither setting may be touched.
  scene.world.screen() = {0, 0};
  engine::GameObject& root = scene.world.CreateObject("HUD");
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  scaler.referenceResolution = kAuthored;
  scaler.matchWidthOrHeight = kAuthoredMatch;
  root.AddComponent<CanvasReferenceScaler>();
  scene.world.Step(kStep);
  EXPECT_EQ(scaler.referenceResolution, kAuthored);
  EXPECT_EQ(scaler.matchWidthOrHeight, kAuthoredMatch);
}

}  // namespace
