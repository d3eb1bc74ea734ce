/*
 * Plays a new game without a window, renders one picture of it and checks the colours of chosen
 * pixels. SetUp builds the session on an empty data folder, fixes the screen size, lets the
 * virtual Play advance the game and then renders into image_. The tests go the other way, from a
 * world position through the main camera to a pixel, and compare it with the colour of the figure
 * that stands there. The world must not be stepped between the render and those lookups, or the
 * camera and objects could move away from what was drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/game_session.h"
#include "app/window/offscreen_render.h"
#include "app/window/text_cache.h"
#include "app/window/window_app.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/temp_folder.h"
#include "game/playground/monster_spawner.h"
#include "game/playground/platform.h"
#include "pixel_checks.h"

namespace app {
namespace {

using app_test::LooksLike;

class PlaygroundScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    AppOptions options;
    // A fresh folder each run: CTest runs the tests, and maybe two runs, side by side.
    options.dataDir = dataFolder_.path();
    options.quietLog = true;
    session_ = std::make_unique<GameSession>(options);
    // PixelAt projects through the camera and then indexes image_, so the projection and the
    // picture have to share this size.
    world().screen() = {540, 960};
    // A virtual call from SetUp, not from a constructor, so a derived fixture's override is the
    // one that runs.
    Play();
    std::string error;
    auto image = RenderOffscreen(world(), FindFontFile(std::nullopt), &error);
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests read
    // image_ without checking it.
    ASSERT_TRUE(image) << error;
    image_ = std::move(*image);
  }

  // The game before the picture: one second of the playground on the fixed clock.
  virtual void Play() {
    ASSERT_TRUE(session_->RunUntilPlayground());
    for (int i = 0; i < 60; ++i) world().Step(1.0f / 60);
  }

  engine::World& world() { return session_->world(); }

  engine::GameObject& PlatformNumber(int index) {
    engine::GameObject* platform = FindPlatform(world(), index);
    // Throwing lets callers use the reference unchecked; GoogleTest reports the exception as a
    // failure of the running test.
    if (!platform) throw std::runtime_error("no platform " + std::to_string(index));
    return *platform;
  }

  // The body figure of the monster standing on a platform; null if there is none.
  const engine::Figure* MonsterBodyOn(int index) {
    engine::GameObject& platform = PlatformNumber(index);
    const engine::Figure* body = nullptr;
    if (platform.childCount() == 0) return body;
    platform.GetChild(0)->ForEachInSubtree([&](engine::GameObject& node) {
      // The first "Body" node with a Figure wins; one without a Figure leaves body null and the
      // search goes on.
      if (!body && node.name() == "Body") body = node.GetComponent<engine::Figure>();
    });
    return body;
  }

  // The pixel where a world point is drawn (image rows run top to bottom).
  const std::uint8_t* PixelAt(engine::Vector3 point) {
    const engine::Vector3 screen = engine::Camera::Main(world())->WorldToScreenPoint(point);
    const int x = static_cast<int>(screen.x);
    // Screen y grows upwards and rows grow downwards: in a 960 pixel high image, y 240 is row 719.
    const int y = image_.height - 1 - static_cast<int>(screen.y);
    EXPECT_TRUE(x >= 0 && x < image_.width && y >= 0 && y < image_.height);
    // The check above records a failure but does not stop, so the clamp keeps the read inside the
    // image. The pointer leads into image_ and is good only as long as that is.
    return image_.At(std::clamp(x, 0, image_.width - 1), std::clamp(y, 0, image_.height - 1));
  }

  // Declared before session_, so it is destroyed after it and the folder outlives the game using
  // it.
  TempFolder dataFolder_;
  std::unique_ptr<GameSession> session_;
  RgbaImage image_;
};

TEST_F(PlaygroundScreenshot, IsNotBlank) {
  std::set<std::uint32_t> colors;
  for (int y = 0; y < image_.height; y += 7) {
    for (int x = 0; x < image_.width; x += 7) {
      const std::uint8_t* p = image_.At(x, y);
      // Packs red, green and blue into one number, so the set counts distinct colours. At 540 x
      // 960 the grid takes 78 x 138 samples.
      colors.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
  }
  EXPECT_GT(colors.size(), 20u);
}

TEST_F(PlaygroundScreenshot, AnEmptyPlatformShowsItsStone) {
  engine::GameObject& platform = PlatformNumber(5);
  // A monster here would cover the stone, and the colour check below would be about the wrong
  // figure.
  ASSERT_EQ(platform.childCount(), 0) << "platform 5 is empty on a new game";
  const engine::Figure* stone = platform.GetComponent<engine::Figure>();
  ASSERT_NE(stone, nullptr);
  const std::uint8_t* pixel = PixelAt(platform.transform().position());
  EXPECT_TRUE(LooksLike(pixel, stone->color))
      << "drawn " << int(pixel[0]) << "," << int(pixel[1]) << "," << int(pixel[2]);
}

TEST_F(PlaygroundScreenshot, TheMonsterOnPlatformFourIsDrawnWhereItStands) {
  engine::GameObject& platform = PlatformNumber(4);
  ASSERT_EQ(platform.childCount(), 1) << "a new game has a monster on platform 4";
  const engine::Figure* body = MonsterBodyOn(4);
  ASSERT_NE(body, nullptr);
  // The offset is in the body's own space, so it goes through the transform to give the centre in
  // the world.
  const engine::Vector3 centre = body->transform().TransformPoint(body->offset);
  const std::uint8_t* pixel = PixelAt(centre);
  EXPECT_TRUE(LooksLike(pixel, body->color))
      << "drawn " << int(pixel[0]) << "," << int(pixel[1]) << "," << int(pixel[2]);
}

// --screenshot FILE --after 0: the picture waits for the first scene the player sees.
class FirstFrameScreenshot : public PlaygroundScreenshot {
 protected:
  void Play() override { PlayForScreenshot(world(), 0); }
};

TEST_F(FirstFrameScreenshot, ShowsTheFieldNotAnEmptyStart) {
  // Checked first because PixelAt dereferences the main camera.
  ASSERT_NE(engine::Camera::Main(world()), nullptr) << "the playground has not loaded";
  // The playground has faded in: every empty platform's stone shows, undarkened.
  int empty = 0;
  for (int index = 0; index < MonsterSpawner::kPlatformCount; ++index) {
    SCOPED_TRACE(index);
    engine::GameObject& platform = PlatformNumber(index);
    if (platform.childCount() > 0) continue;
    ++empty;
    const std::uint8_t* stone = PixelAt(platform.transform().position());
    EXPECT_TRUE(LooksLike(stone, platform.GetComponent<engine::Figure>()->color))
        << "drawn " << int(stone[0]) << "," << int(stone[1]) << "," << int(stone[2]);
  }
  // Occupied platforms are skipped above, so without this count a full field would pass with no
  // stone looked at.
  EXPECT_GE(empty, 12) << "a new game's field is nearly empty";
}

}  // namespace
}  // namespace app
