// The front end played with the mouse as the window feeds it: SDL button events at the
// pixels where the buttons are drawn, through the window's own input translation.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/game_session.h"
#include "app/window/sdl_input.h"
#include "engine/core/world.h"
#include "engine/temp_folder.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_values.h"
#include "game/frontend/loading_screen.h"

namespace app {
namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kMostFrames = 60 * 30;

class WindowMouse : public ::testing::Test {
 protected:
  WindowMouse() {
    AppOptions options;
    options.dataDir = folder_.path();
    options.quietLog = true;
    session_ = std::make_unique<GameSession>(options);
    world().screen() = {540, 960};
  }

  engine::World& world() { return session_->world(); }

  // A left click at the centre of a shown interface object, in window points (top-left).
  void ClickOn(const char* name) {
    engine::GameObject* object = world().Find(name);
    ASSERT_NE(object, nullptr) << name;
    const engine::Rect rect = object->GetComponent<engine::RectTransform>()->screenRect();
    const int x = static_cast<int>(std::lround(rect.x + rect.width / 2));
    const int y = static_cast<int>(std::lround(960 - (rect.y + rect.height / 2)));
    for (Uint32 type : {Uint32{SDL_MOUSEBUTTONDOWN}, Uint32{SDL_MOUSEBUTTONUP}}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
      input_.Apply(event, world(), {540, 960});
      world().Step(kStep);
    }
  }

  // Frames until the scene's own objects are up (`marker` is one of them).
  void RunUntilShown(const char* marker) {
    for (int i = 0; i < kMostFrames && !world().Find(marker); ++i) world().Step(kStep);
    ASSERT_NE(world().Find(marker), nullptr) << marker << " never showed";
  }

  void RunFor(float seconds) {
    for (int i = static_cast<int>(std::lround(seconds / kStep)); i > 0; --i) world().Step(kStep);
  }

  TempFolder folder_;
  std::unique_ptr<GameSession> session_;
  SdlInput input_;
};

TEST_F(WindowMouse, EveryScreenIsReachedAndLeftWithTheMouse) {
  RunUntilShown("TitleScreen");
  ASSERT_TRUE(session_->RunUntilPlayground());
  RunFor(1);
  const double goldBefore = GameValues::values->gold;
  const int levelBefore = GameValues::values->level;

  // Home: saved, the title screen, then the playground again through the loading screen.
  ClickOn("HomeButton");
  RunUntilShown("TitleScreen");
  EXPECT_EQ(world().scenes().activeSceneIndex(), 0);
  ASSERT_TRUE(session_->RunUntilPlayground());
  EXPECT_EQ(GameValues::values->gold, goldBefore);
  EXPECT_EQ(GameValues::values->level, levelBefore);

  // The settings panel opens and closes.
  ClickOn("SettingsButton");
  EXPECT_NE(world().Find("SettingsPanel"), nullptr);
  ClickOn("SettingsClose");
  RunFor(1);
  EXPECT_EQ(world().Find("SettingsPanel"), nullptr);

  // The hub, as the mini-game button opens it, and back with the hub's own button.
  GameValues::values->StorePlayTimeAndSave();
  LoadingScreen::instance->LoadScreen(2);
  RunUntilShown("HubUI");
  ClickOn("BackToMergeButton");
  RunUntilShown("TitleScreen");
  ASSERT_TRUE(session_->RunUntilPlayground());
  EXPECT_EQ(GameValues::values->gold, goldBefore);

  // Quit from the hub.
  GameValues::values->StorePlayTimeAndSave();
  LoadingScreen::instance->LoadScreen(2);
  RunUntilShown("HubUI");
  ClickOn("QuitButton");
  RunFor(0.5f);
  EXPECT_TRUE(world().quitDelivered());
}

}  // namespace
}  // namespace app
