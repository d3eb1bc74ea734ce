// The collection's camera views (a slot's model in the grid, the dancing showcase) may
// be kept as pictures from frame to frame; whatever changes in them, a painter that
// kept them paints exactly the frame a new painter paints.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/driver.h"
#include "app/driver/game_commands.h"
#include "app/game_session.h"
#include "app/window/frame_painter.h"
#include "app/window/offscreen_render.h"
#include "app/window/text_cache.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/render/text_mesh.h"
#include "engine/temp_folder.h"
#include "game/collection/collection_names.h"
#include "game/collection/monster_basement.h"

namespace app {
namespace {

namespace names = collection_names;

// One painter kept across frames, writing straight into its surface as a software
// renderer's window does.
class KeptPainter {
 public:
  // Members are built in declaration order: the surface takes the world's screen size at this
  // moment, the renderer draws into that surface, and the painter needs both. A later change of
  // the screen size does not resize the surface.
  explicit KeptPainter(engine::World& world)
      : world_(world),
        surface_(
            SDL_CreateRGBSurfaceWithFormat(0, world.screen().width, world.screen().height, 32, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer) {
    TTF_Init();
    painter_ = std::make_unique<FramePainter>(renderer_.get(), surface_.get(), FindFontFile(std::nullopt));
  }
  // The painter goes before TTF_Quit, since fonts must be closed while SDL_ttf is still running;
  // the renderer and then the surface follow as members. SDL_ttf counts its TTF_Init calls, so a
  // second, short-lived painter can quit without shutting the library down for the first.
  ~KeptPainter() {
    painter_.reset();
    TTF_Quit();
  }

  // Returns a copy of the pixels, so an earlier frame can still be compared after the surface is
  // painted again. The size is pitch times height, at least 540 * 4 * 960 = 2,073,600 bytes for
  // the screen these tests set.
  std::vector<Uint8> Paint() {
    painter_->Paint(world_);
    const auto* bytes = static_cast<const Uint8*>(surface_->pixels);
    return {bytes, bytes + surface_->pitch * surface_->h};
  }

 private:
  engine::World& world_;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  std::unique_ptr<FramePainter> painter_;
};

// The first grid slot that holds a model.
MonsterBasement& SlotWithModel(engine::World& world) {
  // A slot with a model is told by its child count alone; the helpers below rely on that when they
  // take the model and the camera by fixed child index.
  for (MonsterBasement* slot : world.FindObjectsOfType<MonsterBasement>()) {
    if (slot->gameObject().childCount() == names::kSlotChildrenWithModel) return *slot;
  }
  throw std::runtime_error("no slot holds a model");
}

engine::GameObject& ModelOf(engine::World& world) {
  return *SlotWithModel(world).gameObject().GetChild(names::kSlotModel);
}

engine::Camera& CameraOf(engine::World& world) {
  return *SlotWithModel(world).gameObject().GetChild(names::kSlotCamera)->GetComponent<engine::Camera>();
}

engine::Figure& AFigureOf(engine::GameObject& model) {
  engine::Figure* found = nullptr;
  // A hit does not end the walk; the test on `found` keeps the first figure from being replaced by
  // a later one or by null.
  model.ForEachInSubtree([&](engine::GameObject& node) {
    if (!found) found = node.GetComponent<engine::Figure>();
  });
  if (!found) throw std::runtime_error("the model has no figure");
  return *found;
}

struct ViewChange {
  const char* name;
  std::vector<std::string> screen;  // driver lines from the playground
  std::function<void(engine::World&)> change;
};

// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const ViewChange& row, std::ostream* out) { *out << row.name; }

class CollectionViews : public ::testing::TestWithParam<ViewChange> {
 protected:
  // The screen size is set before the script runs, and so before a painter sizes its surface by
  // it. An error reply fails the test here, as comparing frames of the wrong screen would prove
  // nothing.
  void SetUp() override {
    options_.dataDir = folder_ / "data";
    options_.quietLog = true;
    driver_ = std::make_unique<Driver>([this] { return std::make_unique<GameSession>(options_); }, replies_);
    RegisterGameCommands(*driver_);
    world().screen() = {540, 960};
    for (const std::string& line : GetParam().screen) driver_->RunLine(line);
    ASSERT_EQ(replies_.str().find("\"error\""), std::string::npos) << replies_.str();
  }

  engine::World& world() { return driver_->world(); }

  // The painter lives for this one frame only, so nothing in it can come from a picture kept
  // earlier.
  std::vector<Uint8> Fresh() { return KeptPainter(world()).Paint(); }

  TempFolder folder_;
  AppOptions options_;
  std::ostringstream replies_;
  // Declared last and so destroyed first, while the folder, the options and the reply stream it
  // was built with still exist.
  std::unique_ptr<Driver> driver_;
};

// Painted until the views are kept, changed, then painted twice more (the first frame
// after the change and the one that keeps the changed view anew): each frame exactly
// what a new painter paints, and the change shows.
TEST_P(CollectionViews, KeptViewsPaintWhatANewPainterPaints) {
  KeptPainter kept(world());
  // The world is not stepped between these paints, so the painter meets the same state each time
  // and has the chance to start keeping views.
  for (int frame = 0; frame < 3; ++frame) kept.Paint();
  const std::vector<Uint8> before = kept.Paint();
  ASSERT_TRUE(before == Fresh());

  GetParam().change(world());
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    const std::vector<Uint8> after = kept.Paint();
    EXPECT_TRUE(after == Fresh());
    // Without this check, a change that never reached the picture would pass the comparison above.
    EXPECT_TRUE(after != before);
  }
}

const std::vector<std::string> kGrid{"await-scene Playground", "collection open", "frames 10"};
const std::vector<std::string> kShowcase{"await-scene Playground", "collection open", "advance 0.5",
                                         "collection show 0", "frames 10"};

INSTANTIATE_TEST_SUITE_P(
    Changes, CollectionViews,
    ::testing::Values(
        ViewChange{"showcase dancing", kShowcase,
                   [](engine::World& world) {
                     // Seven steps of 1/60 s are about 0.12 s of dance; the other rows edit the
                     // scene directly and let no time pass.
                     for (int frame = 0; frame < 7; ++frame) world.Step(1.0f / 60);
                   }},
        ViewChange{"slot model moved", kGrid,
                   [](engine::World& world) {
                     engine::Transform& model = ModelOf(world).transform();
                     model.SetLocalPosition(model.localPosition() + engine::Vector3{0.15f, 0, 0});
                   }},
        ViewChange{"slot model turned", kGrid,
                   [](engine::World& world) {
                     engine::Transform& model = ModelOf(world).transform();
                     model.SetLocalRotation(engine::Quaternion::Euler(0, 40, 0) * model.localRotation());
                   }},
        ViewChange{"slot model recoloured", kGrid,
                   [](engine::World& world) {
                     AFigureOf(ModelOf(world)).color = {0.9f, 0.1f, 0.6f, 1};
                   }},
        ViewChange{"slot model hidden", kGrid, [](engine::World& world) { ModelOf(world).SetActive(false); }},
        ViewChange{"slot camera moved", kGrid,
                   [](engine::World& world) {
                     engine::Transform& camera = CameraOf(world).transform();
                     camera.SetPosition(camera.position() + engine::Vector3{0, 0.2f, 0});
                   }},
        ViewChange{"slot lens narrowed", kGrid, [](engine::World& world) { CameraOf(world).fieldOfView -= 8; }},
        ViewChange{"slot level text changed", kGrid,
                   [](engine::World& world) { SlotWithModel(world).level->text = "7"; }}),
    [](const ::testing::TestParamInfo<ViewChange>& info) {
      // Test names may hold only letters, digits and underscores: `slot model moved` becomes
      // `slot_model_moved`.
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

}  // namespace
}  // namespace app
