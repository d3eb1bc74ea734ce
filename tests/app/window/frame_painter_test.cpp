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
#include <vector>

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

// One painter kept across frames, as the window keeps it, drawing into memory; with
// `direct`, as a software renderer's window draws: writing into the surface itself.
class KeptPainter {
 public:
  explicit KeptPainter(engine::World& world, Uint32 format = SDL_PIXELFORMAT_RGBA32, bool direct = false)
      : world_(world),
        surface_(SDL_CreateRGBSurfaceWithFormat(0, world.screen().width, world.screen().height, 32, format),
                 SDL_FreeSurface),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer) {
    TTF_Init();
    painter_ =
        direct ? std::make_unique<FramePainter>(renderer_.get(), surface_.get(), FindFontFile(std::nullopt))
               : std::make_unique<FramePainter>(renderer_.get(), surface_->format->format, FindFontFile(std::nullopt));
  }
  ~KeptPainter() {
    painter_.reset();
    TTF_Quit();
  }

  RgbaImage Paint() {
    painter_->Paint(world_);
    return Read();
  }
  // Paints only what changed since the last PaintChanges, and says where.
  RgbaImage PaintChanges(std::vector<SDL_Rect>& changed) {
    changed = painter_->PaintChanges(world_);
    return Read();
  }

 private:
  RgbaImage Read() {
    SDL_RenderPresent(renderer_.get());
    RgbaImage image{surface_->w, surface_->h, {}};
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    return image;
  }

  engine::World& world_;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  std::unique_ptr<FramePainter> painter_;
};

// The frame painted whole by a new painter on a surface of `format`.
RgbaImage FromScratch(engine::World& world, Uint32 format) { return KeptPainter(world, format, true).Paint(); }

int PaintedPixels(const std::vector<SDL_Rect>& areas) {
  int pixels = 0;
  for (const SDL_Rect& area : areas) pixels += area.w * area.h;
  return pixels;
}

// A frame painted only where it changed must look exactly like one painted from
// scratch, frame after frame while the game plays (monsters breathe, the hand shows the
// first drag, income texts rise and fade, monsters appear), in the layouts of a
// window's surface and of an image.
TEST(ChangedAreas, PaintFramesThatLookLikeFramesDrawnFromScratch) {
  for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    TempFolder folder;
    AppOptions options;
    options.dataDir = folder / "data";
    options.quietLog = true;
    GameSession session(options);
    engine::World& world = session.world();
    world.screen() = {540, 960};
    ASSERT_TRUE(session.RunUntilPlayground());
    KeptPainter kept(world, format, true);
    int partialFrames = 0;
    for (int frame = 0; frame < 24; ++frame) {
      SCOPED_TRACE(frame);
      std::vector<SDL_Rect> changed;
      const RgbaImage painted = kept.PaintChanges(changed);
      ASSERT_TRUE(painted.pixels == FromScratch(world, format).pixels);
      if (frame > 0 && PaintedPixels(changed) < 540 * 960) ++partialFrames;
      for (int step = 0; step < 9; ++step) world.Step(1.0f / 60);
    }
    EXPECT_GT(partialFrames, 12);
  }
}

struct ChangeRow {
  const char* name;
  std::function<void(engine::World&)> change;
  bool changesThePicture;
};

void PrintTo(const ChangeRow& row, std::ostream* out) { *out << row.name; }

// A second into a new game's playground at 540 x 960.
class KeptFrames : public ::testing::TestWithParam<ChangeRow> {
 protected:
  void SetUp() override {
    AppOptions options;
    options.dataDir = folder_ / "data";
    options.quietLog = true;
    session_ = std::make_unique<GameSession>(options);
    engine::World& world = session_->world();
    world.screen() = {540, 960};
    ASSERT_TRUE(session_->RunUntilPlayground());
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
  }

  TempFolder folder_;
  std::unique_ptr<GameSession> session_;
};

// Whatever changed between two frames, the second frame of a kept painter (which may
// reuse its cached floor) looks exactly like a first frame painted from scratch.
TEST_P(KeptFrames, LookLikeAFrameDrawnFromScratch) {
  engine::World& world = session_->world();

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

// The same changes painted only where they change the picture: exactly the picture
// painted whole, nothing painted when nothing changed, and less than half the screen
// when a platform changes.
TEST_P(KeptFrames, PaintedOnlyWhereTheyChangeLookLikeAFrameDrawnFromScratch) {
  engine::World& world = session_->world();

  KeptPainter kept(world, SDL_PIXELFORMAT_RGB888, true);
  std::vector<SDL_Rect> changed;
  const RgbaImage before = kept.PaintChanges(changed);
  EXPECT_EQ(PaintedPixels(changed), 540 * 960);
  GetParam().change(world);
  const RgbaImage after = kept.PaintChanges(changed);

  EXPECT_TRUE(after.pixels == FromScratch(world, SDL_PIXELFORMAT_RGB888).pixels);
  EXPECT_EQ(after.pixels != before.pixels, GetParam().changesThePicture);
  EXPECT_EQ(!changed.empty(), GetParam().changesThePicture);
  if (std::string(GetParam().name).starts_with("platform")) {
    EXPECT_LT(PaintedPixels(changed), 540 * 960 / 2);
  }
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
