#include "app/paint/world_painter.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/pixel_checks.h"
#include "app/window/offscreen_render.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/render/layers.h"

namespace app {
namespace {

constexpr engine::Color kRed{0.9f, 0.1f, 0.1f, 1};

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
