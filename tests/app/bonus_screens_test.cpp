// The wheel and the collection as the window draws them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/window/frame_painter.h"
#include "app/window/offscreen_render.h"
#include "app/window/text_cache.h"
#include "content/catalogue_table.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sector_disc.h"
#include "game/bonus/bonus_names.h"
#include "game/bonus/fortune_wheel_manager.h"
#include "game/collection/collection_names.h"
#include "game/collection/showroom.h"
#include "pixel_checks.h"
#include "playground_session.h"

namespace app {
namespace {

// Goes through the world's objects in their stored order and returns the first with this exact
// name, or null when there is none. The tests below use the result unchecked, so the names they
// pass must exist once the popup or collection is open.
engine::GameObject* AnyNamed(engine::World& world, std::string_view name) {
  for (const auto& object : world.objects()) {
    if (object->name() == name) return object.get();
  }
  return nullptr;
}

using BonusScreens = app_test::PlaygroundSession;

// The parameter is the random seed of one spin; the session base supplies the running playground,
// the clicks and the rendering.
class WheelScreenshot : public BonusScreens, public ::testing::WithParamInterface<std::uint32_t> {};

// Spins the wheel for real, then checks that the sector the manager reports as final is the one
// painted under the pointer, so the logic and the drawn angle cannot drift apart.
TEST_P(WheelScreenshot, ThePointerRestsOnThePrizeSector) {
  ASSERT_TRUE(Click(bonus_names::kWheelHudButton));
  Run(kStep);
  // Seeded after the popup has opened and just before the spin, so random numbers drawn during
  // start-up cannot shift the result.
  world().random().Seed(GetParam());
  ASSERT_TRUE(Click(bonus_names::kFreeSpinButton));
  // The extra 0.2 s takes the run past the end of the spin; the check on _isStarted below makes
  // sure the wheel has stopped before its final sector is read.
  Run(FortuneWheelManager::kSpinSeconds + 0.2f);
  const auto* wheel = AnyNamed(world(), bonus_names::kWheelPopup)->GetComponent<FortuneWheelManager>();
  ASSERT_FALSE(wheel->_isStarted);
  const engine::GameObject& circle = *wheel->Circle;
  const auto* disc = circle.GetComponent<engine::SectorDisc>();
  const engine::Rect rect = circle.GetComponent<engine::RectTransform>()->screenRect();
  const RgbaImage image = Render();

  // Just below the pointer's tip, well inside the rim.
  const int x = static_cast<int>(rect.center().x);
  // Screen rects measure y upwards from the bottom while picture rows count down from the top,
  // hence the flip. With a picture 960 high, a centre at 480 and a rect 300 high, the point is at
  // 570 and the row is 960 - 1 - 570 = 389.
  const int y = image.height - 1 - static_cast<int>(rect.center().y + rect.height * 0.3f);
  const std::uint8_t* pixel = const_cast<RgbaImage&>(image).At(x, y);
  const engine::Color prize = disc->sectors[static_cast<std::size_t>(wheel->_finalSector)];
  EXPECT_TRUE(app_test::LooksLike(pixel, prize))
      << "sector " << wheel->_finalSector << " drawn " << int(pixel[0]) << "," << int(pixel[1]) << "," << int(pixel[2]);
}

// Seeds that land on several different sectors of the shipped wheel.
INSTANTIATE_TEST_SUITE_P(Seeds, WheelScreenshot, ::testing::Values(1u, 2u, 3u, 5u, 8u));

// A wheel at rest is painted from a kept picture once it has been seen twice: every
// frame must still have exactly the first frame's pixels.
TEST_F(BonusScreens, AWheelAtRestPaintsTheSamePixelsEveryFrame) {
  ASSERT_TRUE(Click(bonus_names::kWheelHudButton));
  Run(0.5f);
  ASSERT_EQ(TTF_Init(), 0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  std::vector<std::vector<Uint8>> frames;
  {
    // The painter lives in its own block so that it is gone before the renderer it draws with is
    // destroyed and before TTF_Quit.
    FramePainter painter(renderer, surface, FindFontFile(std::nullopt));
    // The world is not stepped between the paints, so any difference between frames comes from the
    // painter alone.
    for (int frame = 0; frame < 3; ++frame) {
      painter.Paint(world());
      // SDL may queue drawing commands; flushing carries them out on the surface before its pixels
      // are copied.
      SDL_RenderFlush(renderer);
      const auto* pixels = static_cast<const Uint8*>(surface->pixels);
      // Each frame needs its own copy because the next one is painted on the same surface. The
      // size is pitch times height, which covers whole rows including any padding.
      frames.emplace_back(pixels, pixels + surface->pitch * surface->h);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
  EXPECT_TRUE(frames[1] == frames[0]) << "second frame";
  EXPECT_TRUE(frames[2] == frames[0]) << "third frame, from the kept picture";
}

TEST_F(BonusScreens, AnUnlockedEntryShowsItsMonstersFigureAndALockedOneNone) {
  ASSERT_TRUE(Click(collection_names::kCollectionHudButton));
  Run(3 * kStep);
  const auto rows = content::ParseAllyTable(content::ShippedAllyTable()).rows;
  ASSERT_GE(rows.size(), 2u);
  RgbaImage image = Render();
  // Counts the pixels of one entry's slot view that look like the given body colour. Entries are
  // objects named by their index, "0" for the first row of the table.
  auto countLike = [&](int entry, const engine::Color& color) {
    const engine::GameObject* view = AnyNamed(world(), std::to_string(entry))
                                         ->GetChild(collection_names::kButtonPicture)
                                         ->GetChild(collection_names::kSlotView);
    const engine::Rect rect = view->GetComponent<engine::RectTransform>()->screenRect();
    int count = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.yMax()); ++y) {
      for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.xMax()); ++x) {
        if (app_test::LooksLike(image.At(x, image.height - 1 - y), color)) ++count;
      }
    }
    return count;
  };
  EXPECT_GT(countLike(0, rows[0].color), 50) << "the first monster's body in its entry";
  // Exactly zero: not even a stray pixel of the second monster's colour may appear in its locked
  // entry.
  EXPECT_EQ(countLike(1, rows[1].color), 0) << "the second is locked";
}

// The vertical position is 1 at the top of the list and falls as the list moves on. Each input is
// followed by a step of the world before the position is read.
TEST_F(BonusScreens, TheCollectionScrollsByTheMouseWheelAndByDragging) {
  ASSERT_TRUE(Click(collection_names::kCollectionHudButton));
  Run(3 * kStep);
  const engine::ScrollRect& scroll = *Showroom::instance->scrollRect;
  const engine::Vector2 middle = scroll.viewportRect()->screenRect().center();
  ASSERT_EQ(scroll.normalizedPosition().y, 1);  // at the top
  world().input().MovePointer(middle);
  world().input().ScrollWheel({0, -3});  // towards the player: further down the list
  Run(kStep);
  const float afterWheel = scroll.normalizedPosition().y;
  EXPECT_LT(afterWheel, 1);
  // The same three notches back must return the list to exactly 1, which also gives the drag below
  // a known start.
  world().input().ScrollWheel({0, 3});
  Run(kStep);
  EXPECT_EQ(scroll.normalizedPosition().y, 1);

  world().input().PressPointer(middle);
  Run(kStep);
  // Dragging 200 pixels up pulls the list up with the pointer and shows entries further down. The
  // release is at the same point, so it adds no movement of its own.
  world().input().MovePointer(middle + engine::Vector2{0, 200});
  Run(kStep);
  world().input().ReleasePointer(middle + engine::Vector2{0, 200});
  Run(kStep);
  EXPECT_LT(scroll.normalizedPosition().y, 1);
}

}  // namespace
}  // namespace app
