/*
 * Opens each side mode in a windowless game and checks its picture, its buttons and its sounds.
 * Open starts a session, loads the scene named by the test parameter and finds the
 * SideModeSession; the tests then start the level with Play and move time on with Run. Pictures
 * come from an off-screen render, and sounds from the list of plays kept by the null audio
 * backend. Open has to come first in a test, since the world and the session pointer do not exist
 * before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/game_session.h"
#include "app/window/offscreen_render.h"
#include "app/window/text_cache.h"
#include "content/audio_clips.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/temp_folder.h"
#include "engine/ui/rect_transform.h"
#include "game/sidemodes/side_mode_session.h"
#include "pixel_checks.h"

namespace app {
namespace {

constexpr float kStep = 1.0f / 60;
// In screen pixels, on the 540 x 960 screen that Open sets.
constexpr float kMinButtonPixels = 64;

// One row of the suite: the scene number to load, the clip path expected as its music, and the
// name by which the hero is looked up.
struct ModeCase {
  int scene;
  const char* music;
  const char* hero;  // the object the player plays with
};

// A side mode opened from the playground at 540 x 960, its level started.
class SideModeScreen : public ::testing::TestWithParam<ModeCase> {
 protected:
  void Open(float soundVolume = 1, float musicVolume = 1) {
    AppOptions options;
    options.dataDir = folder_.path();
    options.quietLog = true;
    session_ = std::make_unique<GameSession>(options);
    world().screen() = {540, 960};
    // Both volumes are set before the first step, so music that starts with a scene already meets
    // them.
    world().settings().SetFloat("sound_volume", soundVolume);
    world().settings().SetFloat("music_volume", musicVolume);
    Run(1);
    ASSERT_TRUE(world().scenes().LoadScene(GetParam().scene));
    // The session is looked up only after the new scene has had some steps to come up.
    Run(0.1f);
    session = world().FindObjectOfType<SideModeSession>();
    ASSERT_NE(session, nullptr);
  }

  // Rounds up to whole steps: 0.02 seconds takes two, and zero takes none.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kStep) world().Step(kStep);
  }

  engine::World& world() { return session_->world(); }
  const engine::NullAudioBackend& sounds() {
    // The cast is unchecked and holds only while the session's audio runs on the null backend.
    return static_cast<const engine::NullAudioBackend&>(world().Service<engine::Audio>().backend());
  }
  int Played(const char* clip) {
    return static_cast<int>(std::count_if(sounds().plays().begin(), sounds().plays().end(),
                                          [clip](const auto& play) { return play.clipPath == clip; }));
  }
  engine::Rect ScreenRectOf(const char* name) {
    engine::GameObject* object = world().Find(name);
    EXPECT_NE(object, nullptr) << name;
    // A missing object fails the test and yields an empty rectangle, so callers go on to their
    // size checks without touching a null pointer.
    return object ? object->GetComponent<engine::RectTransform>()->screenRect() : engine::Rect{};
  }

  // A finger on the pause button and off again; its scale while it was held.
  engine::Vector3 TapPauseButton() {
    // The button must exist, as the result of Find is dereferenced directly.
    engine::GameObject& pause = *world().Find("PauseButton");
    const engine::Vector2 centre = pause.GetComponent<engine::RectTransform>()->screenRect().center();
    world().input().PressPointer(centre);
    // Time passes both while the button is held, so its scale can change before it is read, and
    // after the release, so the click can take effect.
    Run(0.2f);
    const engine::Vector3 held = pause.transform().localScale();
    world().input().ReleasePointer(centre);
    Run(0.2f);
    return held;
  }

  TempFolder folder_;
  std::unique_ptr<GameSession> session_;
  // Not owned: it points into the world held by session_, and is null until Open finds it.
  SideModeSession* session = nullptr;
};

TEST_P(SideModeScreen, DrawsTheBoardThePlayersPieceAndTheHud) {
  Open();
  // The start buttons are measured before Play, while the level is still waiting to begin.
  EXPECT_GE(ScreenRectOf("StartPlay").height, kMinButtonPixels);
  EXPECT_GE(ScreenRectOf("StartHub").height, kMinButtonPixels);
  session->Play();
  Run(0.2f);
  std::string error;
  const auto image = RenderOffscreen(world(), FindFontFile(std::nullopt), &error);
  ASSERT_TRUE(image) << error;

  std::set<std::uint32_t> colors;
  for (int y = 0; y < image->height; y += 7) {
    for (int x = 0; x < image->width; x += 7) {
      const std::uint8_t* p = image->At(x, y);
      colors.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
  }
  EXPECT_GT(colors.size(), 20u);

  // The hero's first figure (the monster's body, or the marble) shows where it stands.
  engine::GameObject* hero = world().Find(GetParam().hero);
  ASSERT_NE(hero, nullptr);
  const engine::Figure* figure = nullptr;
  hero->ForEachInSubtree([&](engine::GameObject& node) {
    // Keeps the first figure met in the subtree and ignores the later ones.
    if (!figure) figure = node.GetComponent<engine::Figure>();
  });
  ASSERT_NE(figure, nullptr);
  // Around its centre rather than on it: a monster's level number is drawn over the middle.
  const engine::Vector3 centre = figure->transform().TransformPoint(figure->offset);
  // A quarter of the figure's width, so the four points lie halfway between its centre and its
  // edge. They are offset along world x and z, not height.
  const float ring = figure->size.x * 0.25f;
  int matching = 0;
  for (const engine::Vector3 around : {engine::Vector3{ring, 0, 0}, engine::Vector3{-ring, 0, 0},
                                       engine::Vector3{0, 0, ring}, engine::Vector3{0, 0, -ring}}) {
    const engine::Vector3 screen = engine::Camera::Main(world())->WorldToScreenPoint(centre + around);
    const int x = static_cast<int>(screen.x), y = image->height - 1 - static_cast<int>(screen.y);
    // For an image 960 high this allows rows 121 to 889, and it also keeps the read below inside
    // the image.
    ASSERT_TRUE(x >= 0 && x < image->width && y > 120 && y < image->height - 70) << "below the HUD, above the banner";
    const std::uint8_t* pixel = image->At(x, y);
    if (app_test::LooksLike(pixel, figure->color)) ++matching;
  }
  // One of the four points may be covered by some other detail without failing the test.
  EXPECT_GE(matching, 3);

  const engine::Rect pause = ScreenRectOf("PauseButton");
  EXPECT_GE(pause.height, kMinButtonPixels);
  // The rectangle's y is its lower edge, measured from the bottom: at 830 or more, the button
  // starts within the top 130 pixels.
  EXPECT_GE(pause.y, 960 - 130) << "at the top of the screen";
}

TEST_P(SideModeScreen, PlaysItsMusicLoopAndAPressLooksPressedAndClicks) {
  Open();
  // The loop flag counts too: the same clip played once through would not pass.
  EXPECT_TRUE(std::any_of(sounds().plays().begin(), sounds().plays().end(),
                          [](const auto& play) { return play.clipPath == GetParam().music && play.loop; }));
  session->Play();
  Run(0.1f);
  const engine::Vector3 pressedScale = TapPauseButton();
  EXPECT_LT(pressedScale.x, 1) << "shrunk while pressed";
  // The level was started by calling Play directly, not by pressing a start button, so the one
  // click belongs to the pause button.
  EXPECT_EQ(Played(content::kClickClip), 1);
  EXPECT_EQ(session->phase(), SideModeSession::Phase::Paused);
}

TEST_P(SideModeScreen, WithSoundAndMusicOffItStaysSilent) {
  Open(0, 0);
  session->Pause();  // not playing yet: nothing happens
  session->Play();
  Run(0.1f);
  TapPauseButton();
  // Shows that the tap did reach the button; otherwise the missing click below could just mean a
  // missed press.
  EXPECT_EQ(session->phase(), SideModeSession::Phase::Paused);
  EXPECT_EQ(Played(content::kClickClip), 0);
  EXPECT_EQ(Played(GetParam().music), 0);
}

// Runs each test once per row. The scene number makes the names unique, as in "Scene3", using only
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Modes, SideModeScreen,
                         ::testing::Values(ModeCase{3, content::kShadowTagMusic, "Player"},
                                           ModeCase{4, content::kMarbleDashMusic, "Marble"},
                                           ModeCase{5, content::kInkPathMusic, "Walker"}),
                         [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });

}  // namespace
}  // namespace app
