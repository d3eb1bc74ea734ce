#include "app/window/frame_painter.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "app/game_session.h"
#include "app/window/offscreen_render.h"
#include "app/window/text_cache.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/temp_folder.h"
#include "game/playground/platform.h"

namespace app {
namespace {

// One painter kept across frames, as the window keeps it, drawing into memory.
class KeptPainter {
 public:
  explicit KeptPainter(engine::World& world)
      : world_(world),
        surface_(
            SDL_CreateRGBSurfaceWithFormat(0, world.screen().width, world.screen().height, 32, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer) {
    TTF_Init();
    painter_ = std::make_unique<FramePainter>(renderer_.get(), surface_->format->format, FindFontFile(std::nullopt));
  }
  ~KeptPainter() {
    painter_.reset();
    TTF_Quit();
  }

  RgbaImage Paint() {
    painter_->Paint(world_);
    SDL_RenderPresent(renderer_.get());
    RgbaImage image{surface_->w, surface_->h, {}};
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    return image;
  }

 private:
  engine::World& world_;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  std::unique_ptr<FramePainter> painter_;
};

struct ChangeRow {
  const char* name;
  std::function<void(engine::World&)> change;
  bool changesThePicture;
};

void PrintTo(const ChangeRow& row, std::ostream* out) { *out << row.name; }

class KeptFrames : public ::testing::TestWithParam<ChangeRow> {};

// Whatever changed between two frames, the second frame of a kept painter (which may
// reuse its cached floor) looks exactly like a first frame painted from scratch.
TEST_P(KeptFrames, LookLikeAFrameDrawnFromScratch) {
  TempFolder folder;
  AppOptions options;
  options.dataDir = folder / "data";
  options.quietLog = true;
  GameSession session(options);
  engine::World& world = session.world();
  world.screen() = {540, 960};
  ASSERT_TRUE(session.RunUntilPlayground());
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);

  KeptPainter kept(world);
  const RgbaImage before = kept.Paint();
  GetParam().change(world);
  const RgbaImage after = kept.Paint();

  std::string error;
  const std::optional<RgbaImage> fresh = RenderOffscreen(world, FindFontFile(std::nullopt), &error);
  ASSERT_TRUE(fresh) << error;
  EXPECT_TRUE(after.pixels == fresh->pixels);
  EXPECT_EQ(after.pixels != before.pixels, GetParam().changesThePicture);
}

engine::Figure& StoneOfPlatform(engine::World& world, int index) {
  engine::GameObject* platform = FindPlatform(world, index);
  if (!platform) throw std::runtime_error("no platform " + std::to_string(index));
  return *platform->GetComponent<engine::Figure>();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptFrames,
    ::testing::Values(ChangeRow{"nothing", [](engine::World&) {}, false},
                      ChangeRow{"camera moved",
                                [](engine::World& world) {
                                  engine::Transform& camera = engine::Camera::Main(world)->transform();
                                  camera.SetPosition(camera.position() + engine::Vector3{0.4f, 0, 0});
                                },
                                true},
                      ChangeRow{"platform recoloured",
                                [](engine::World& world) {
                                  StoneOfPlatform(world, 5).color = {0.9f, 0.2f, 0.2f, 1};
                                },
                                true},
                      ChangeRow{"platform hidden",
                                [](engine::World& world) { FindPlatform(world, 5)->SetActive(false); }, true}),
    [](const ::testing::TestParamInfo<ChangeRow>& info) {
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

}  // namespace
}  // namespace app
