#include "app/paint/world_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "app/pixel_checks.h"
#include "app/window/offscreen_render.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/render/layers.h"
#include "engine/render/text_mesh.h"

namespace app {
namespace {

constexpr engine::Color kRed{0.9f, 0.1f, 0.1f, 1};
constexpr engine::Color kBlue{0.1f, 0.2f, 0.9f, 1};

// A 200 x 200 world with a main camera at (0, 0, -5) looking along +Z and a red box at
// the origin.
struct BoxInView {
  BoxInView() {
    world.log().SetEcho(false);
    world.screen() = {200, 200};
    engine::GameObject& eye = world.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 0, -5});
    camera = &eye.AddComponent<engine::Camera>();
    world.CreateObject("Box").AddComponent<engine::Figure>().color = kRed;
  }
  RgbaImage Render() {
    world.Step(1.0f / 60);
    std::string error;
    std::optional<RgbaImage> image = RenderOffscreen(world, {}, &error);
    EXPECT_TRUE(image) << error;
    return image ? *image : RgbaImage{};
  }
  engine::World world;
  engine::Camera* camera = nullptr;
};

TEST(WorldPainter, NothingFartherThanTheFarClipPlaneIsDrawn) {
  for (const float far : {6.0f, 4.0f}) {
    SCOPED_TRACE(far);
    BoxInView scene;
    scene.camera->farClipPlane = far;
    const RgbaImage image = scene.Render();
    ASSERT_GT(image.width, 0);
    EXPECT_EQ(app_test::LooksLike(image.At(100, 100), kRed), far > 5);
  }
}

TEST(WorldPainter, AWorldTextShowsOverAFigureStandingInFrontOfIt) {
  BoxInView scene;
  engine::GameObject& label = scene.world.CreateObject("Label");
  label.transform().SetPosition({0, 0, 2});  // behind the box
  auto& text = label.AddComponent<engine::TextMesh>();
  text.text = ".";
  text.color = kBlue;
  text.characterSize = 0.5f;
  text.boxWidth = 2;
  text.plate = kBlue;
  const RgbaImage image = scene.Render();
  ASSERT_GT(image.width, 0);
  // The plate round the dot, a little left of the centre, where the box is too.
  EXPECT_TRUE(app_test::LooksLike(image.At(96, 100), kBlue));
}

bool SameColour(const std::uint8_t* a, const std::uint8_t* b) { return std::equal(a, a + 3, b); }

// A ball is drawn as a fan of slices, fewer for a small one; at every size its rim must
// stay round: a point two pixels inside the circle, in any direction, is inside the ball.
TEST(WorldPainter, ABallOfAnySizeFillsItsCircle) {
  for (const float diameter : {0.3f, 0.8f, 2.5f}) {
    SCOPED_TRACE(diameter);
    BoxInView scene;
    engine::Figure& ball = *scene.world.Find("Box")->GetComponent<engine::Figure>();
    ball.shape = engine::FigureShape::Sphere;
    ball.size = {diameter, diameter, diameter};
    const RgbaImage image = scene.Render();
    ASSERT_GT(image.width, 0);
    const std::uint8_t* background = image.At(0, 0);
    // The ball's radius, along the row through its centre (where a slice's corner lies).
    int radius = 0;
    while (100 + radius + 1 < image.width && !SameColour(image.At(100 + radius + 1, 100), background)) ++radius;
    ASSERT_GE(radius, 3);
    for (int step = 0; step < 64; ++step) {
      const double angle = 2 * std::numbers::pi * step / 64;
      const double inside =
          radius - 2.5;  // the rim may fall half a pixel short, and pixels are sampled at their middles
      const int x = static_cast<int>(std::lround(100 + inside * std::cos(angle)));
      const int y = static_cast<int>(std::lround(100 + inside * std::sin(angle)));
      EXPECT_FALSE(SameColour(image.At(x, y), background)) << "radius " << radius << ", direction " << step;
    }
  }
}

struct MaskCase {
  engine::LayerMask mask;
  bool drawn;
};

class CameraLayers : public ::testing::TestWithParam<MaskCase> {};

TEST_P(CameraLayers, ACameraDrawsOnlyTheLayersOfItsMask) {
  engine::World world;
  world.log().SetEcho(false);
  world.screen() = {200, 200};
  engine::GameObject& eye = world.CreateObject("Main Camera");
  eye.SetTag("MainCamera");
  eye.transform().SetPosition({0, 0, -5});
  eye.AddComponent<engine::Camera>().cullingMask = GetParam().mask;
  auto& box = world.CreateObject("Box").AddComponent<engine::Figure>();
  box.color = kRed;  // on layer 0, "Default"
  world.Step(1.0f / 60);

  std::string error;
  std::optional<RgbaImage> image = RenderOffscreen(world, {}, &error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(app_test::LooksLike(image->At(100, 100), kRed), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Masks, CameraLayers,
                         ::testing::Values(MaskCase{engine::LayerMask::Everything(), true},
                                           MaskCase{engine::LayerMask::GetMask({"Default"}), true},
                                           MaskCase{engine::LayerMask::GetMask({"UI"}), false},
                                           MaskCase{engine::LayerMask{}, false}));

}  // namespace
}  // namespace app
