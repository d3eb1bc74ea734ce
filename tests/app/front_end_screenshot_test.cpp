// The front end's screens painted offscreen, checked where their parts are drawn: the
// title, the loading screen, the hub and the playground's settings panel.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "app/driver/core_commands.h"
#include "app/driver/driver.h"
#include "app/driver/playground_commands.h"
#include "app/driver/scene_commands.h"
#include "app/game_session.h"
#include "app/window/offscreen_render.h"
#include "app/window/text_cache.h"
#include "engine/core/world.h"
#include "engine/temp_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/frontend/loading_screen.h"
#include "pixel_checks.h"

namespace app {
namespace {

// Whether a drawn pixel shows an opaque interface colour.
bool SameHue(const std::uint8_t* pixel, const engine::Color& color, float brightest = 1.05f, float darkest = 0.9f) {
  return app_test::ShowsColour(pixel, color, 0.99f, darkest, brightest);
}

class FrontEndScreenshot : public ::testing::Test {
 protected:
  FrontEndScreenshot() : driver_([this] { return MakeSession(); }, out_) {
    RegisterCoreCommands(driver_);
    RegisterPlaygroundCommands(driver_);
    RegisterSceneCommands(driver_);
    driver_.world().screen() = {540, 960};
  }

  std::unique_ptr<GameSession> MakeSession() {
    AppOptions options;
    options.dataDir = folder_.path();
    options.quietLog = true;
    return std::make_unique<GameSession>(options);
  }

  void Paint() {
    std::string error;
    auto image = RenderOffscreen(driver_.world(), FindFontFile(std::nullopt), &error);
    ASSERT_TRUE(image) << error;
    image_ = std::move(*image);
  }

  // The pixel at a fraction of a shown interface object's rect (0.5, 0.5: its centre).
  const std::uint8_t* PixelOf(const char* name, float across = 0.5f, float up = 0.5f) {
    engine::GameObject* object = driver_.world().Find(name);
    EXPECT_NE(object, nullptr) << name;
    if (!object) return image_.At(0, 0);
    const engine::Rect rect = object->GetComponent<engine::RectTransform>()->screenRect();
    const int x = static_cast<int>(rect.x + rect.width * across);
    const int y = image_.height - 1 - static_cast<int>(rect.y + rect.height * up);
    return image_.At(std::clamp(x, 0, image_.width - 1), std::clamp(y, 0, image_.height - 1));
  }

  // How many pixels of a shown interface object's rect show a colour.
  int PixelsShowing(const char* name, const engine::Color& color) {
    const engine::Rect rect = driver_.world().Find(name)->GetComponent<engine::RectTransform>()->screenRect();
    int count = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.yMax()); ++y) {
      for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.xMax()); ++x) {
        if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) continue;
        if (app_test::ShowsColour(image_.At(x, image_.height - 1 - y), color, 0.995f, 0.6f, 1.4f)) ++count;
      }
    }
    return count;
  }

  engine::Color ColourOf(const char* name) { return driver_.world().Find(name)->GetComponent<engine::Image>()->color; }

  void ExpectDrawn(const char* name, float across = 0.5f, float up = 0.5f) {
    const std::uint8_t* pixel = PixelOf(name, across, up);
    EXPECT_TRUE(SameHue(pixel, ColourOf(name)))
        << name << " drawn " << int(pixel[0]) << "," << int(pixel[1]) << "," << int(pixel[2]);
  }

  TempFolder folder_;
  std::ostringstream out_;
  Driver driver_;
  RgbaImage image_;
};

TEST_F(FrontEndScreenshot, TheTitleShowsTheNameAboveAnEmptyBar) {
  driver_.RunLine("frames 2");
  driver_.RunLine("advance 0.5");
  Paint();
  // The logo's words: their faces in their colours, each inside a dark rim.
  for (const char* word : {"TitleName", "TitleArena"}) {
    const engine::Text& text = *driver_.world().Find(word)->GetComponent<engine::Text>();
    EXPECT_GT(PixelsShowing(word, text.color), 300) << word << "'s face";
    EXPECT_GT(PixelsShowing(word, text.outline), 300) << word << "'s rim";
  }
  // The dancers stand on their stage between the logo and the bar.
  EXPECT_GT(PixelsShowing("TitleStageView", {0.36f, 0.3f, 0.52f, 1}), 2000) << "the stage";
  ExpectDrawn("TitleBackground", 0.5f, 0.1f);
  // The empty bar: its see-through back over the title's background, no fill.
  const engine::Color back = ColourOf("LoadingBarBack");
  const engine::Color below = ColourOf("TitleBackground");
  const auto mix = [&](float a, float b) { return back.a * a + (1 - back.a) * b; };
  const std::uint8_t* pixel = PixelOf("LoadingBarBack", 0.7f);
  EXPECT_TRUE(SameHue(pixel, {mix(back.r, below.r), mix(back.g, below.g), mix(back.b, below.b), 1}))
      << int(pixel[0]) << "," << int(pixel[1]) << "," << int(pixel[2]);
  EXPECT_EQ(driver_.world().Find("LoadingBar")->GetComponent<engine::Image>()->fillAmount(), 0);
}

TEST_F(FrontEndScreenshot, TheLoadingScreenFillsItsBarToTheShownPercentage) {
  driver_.RunLine("await-scene Playground");
  driver_.RunLine("load-scene 2");
  // A second's wait and a second's warm-up; the bar then follows the hub's build.
  driver_.RunLine("advance 1.9");
  for (int frame = 0; frame < 30 && !LoadingScreen::instance->currentLoad(); ++frame) driver_.RunLine("frames 1");
  ASSERT_NE(LoadingScreen::instance->currentLoad(), nullptr);
  Paint();
  const float fill = driver_.world().Find("LoadingBar")->GetComponent<engine::Image>()->fillAmount();
  ASSERT_GE(fill, 0.4f);
  ASSERT_LT(fill, 0.9f);
  ExpectDrawn("LoadingBar", fill / 2);
  ExpectDrawn("LoadingBarBack", (1 + fill) / 2 + 0.05f);
  ExpectDrawn("LoadingPanel", 0.5f, 0.9f);
}

TEST_F(FrontEndScreenshot, TheHubShowsItsCardsAndTheirButtons) {
  driver_.RunLine("await-scene Playground");
  driver_.RunLine("load-scene 2");
  driver_.RunLine("await-scene Hub");
  driver_.RunLine("advance 0.5");
  Paint();
  for (const char* part :
       {"MergePlay", "ShadowTagUnlock", "MarbleDashUnlock", "InkPathUnlock", "BackToMergeButton", "QuitButton"}) {
    ExpectDrawn(part, 0.1f, 0.2f);
  }
  ExpectDrawn("InkPathCard", 0.95f, 0.1f);
}

TEST_F(FrontEndScreenshot, TheSettingsPanelIsCentredOverADimmedPlayground) {
  driver_.RunLine("await-scene Playground");
  driver_.RunLine("advance 1");
  Paint();
  const std::uint8_t* before = PixelOf("GoldPanel", 0.05f, 0.5f);
  const int brightnessBefore = before[0] + before[1] + before[2];
  driver_.RunLine("click SettingsButton");
  Paint();
  for (const char* part : {"MusicToggleOn", "SoundToggleOn", "SettingsClose"}) ExpectDrawn(part, 0.1f, 0.2f);
  ExpectDrawn("SettingsPanelBox", 0.5f, 0.95f);
  const std::uint8_t* after = PixelOf("GoldPanel", 0.05f, 0.5f);
  EXPECT_LT(after[0] + after[1] + after[2], brightnessBefore);
  const engine::Rect box =
      driver_.world().Find("SettingsPanelBox")->GetComponent<engine::RectTransform>()->screenRect();
  EXPECT_NEAR(box.x + box.width / 2, 270, 1);
  EXPECT_NEAR(box.y + box.height / 2, 480, 1);
}

// Each time the panel shows it starts small, overshoots a little and comes to rest.
TEST_F(FrontEndScreenshot, APopupPopsInEachTimeItShows) {
  driver_.RunLine("await-scene Playground");
  for (int shown = 0; shown < 2; ++shown) {
    driver_.RunLine("click SettingsButton");
    engine::GameObject* box = driver_.world().Find("SettingsPanelBox");
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 0.82f) << "small on the frame it shows";
    driver_.RunLine("frames 4");
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.04f);
    driver_.RunLine("frames 10");
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.0f) << "at rest";
    driver_.RunLine("click SettingsClose");
    driver_.RunLine("frames 60");
  }
}

TEST_F(FrontEndScreenshot, TheRevealShowsTheNewMonsterInItsFrame) {
  driver_.RunLine("await-scene Playground");
  driver_.RunLine("advance 0.5");  // the playground has faded in
  driver_.RunLine("drag 4 7");
  Paint();
  // Around the middle of the frame the model covers the view's plain inside.
  const engine::Color inside = ColourOf("NewMonsterView");
  int covered = 0;
  for (float across = 0.4f; across <= 0.61f; across += 0.05f) {
    for (float up = 0.3f; up <= 0.51f; up += 0.05f) {
      if (!SameHue(PixelOf("NewMonsterView", across, up), inside, 1.2f, 0.8f)) ++covered;
    }
  }
  EXPECT_GT(covered, 10);
  // Its corner still shows the inside: the model is drawn within the frame.
  ExpectDrawn("NewMonsterView", 0.03f, 0.03f);
}

}  // namespace
}  // namespace app
