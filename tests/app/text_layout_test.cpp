// Every screen a player meets, laid out at the reference size and at two phone sizes:
// no two texts of a screen overlap and every text lies inside the screen. Checked on
// the interface's own rectangles, the ones the renderer draws the texts in.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/driver.h"
#include "app/driver/game_commands.h"
#include "app/game_session.h"
#include "engine/core/world.h"
#include "engine/temp_folder.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace app {
namespace {

struct ScreenSize {
  int width;
  int height;
};

struct Family {
  const char* name;
  const char* script;  // driver commands that bring the screen up
  const char* shows;   // an object the screen must be showing, or null
};

// Each script waits out the scene's fade-in (0.3 s): its cover hides the texts until then.
const Family kFamilies[] = {
    {"playground", "await-scene Playground\nadvance 1\n", "OfflinePanel"},
    // Gold short of every price: each upgrade in its video look, the price under the icon.
    {"upgrades as videos", "await-scene Playground\nadvance 5\n", nullptr},
    {"settings", "await-scene Playground\nclick SettingsButton\nframes 30\n", nullptr},
    {"statistics", "await-scene Playground\nclick SettingsButton\nframes 30\nclick StatisticsButton\nframes 30\n",
     nullptr},
    {"save code", "await-scene Playground\nclick SettingsButton\nframes 30\nclick ExportButton\nframes 30\n", nullptr},
    {"wheel", "await-scene Playground\nwheel spin free 1\nadvance 4.2\n", nullptr},
    {"collection", "await-scene Playground\ncollection open\nframes 30\n", nullptr},
    {"collection info", "await-scene Playground\ncollection open\nframes 30\ncollection show 1\nframes 5\n", nullptr},
    {"battle", "await-scene Playground\nbattle ready 3 5\nbattle open\nframes 30\n", nullptr},
    {"battle leave question",
     "await-scene Playground\nbattle ready 3 5\nbattle open\nframes 30\nkey Escape\nframes 30\n", nullptr},
    {"hub", "await-scene Playground\nload-scene 2\nawait-scene Hub\nadvance 0.5\n", nullptr},
    {"side mode", "await-scene Playground\nsidemode open 3\nframes 30\n", nullptr},
    {"level up", "await-scene Playground\nadvance 90\nclick LevelUpButton\nframes 30\n", "LevelUpPopup"},
    {"upgrades affordable", "await-scene Playground\nupgrades ready 10 5 12 1e9\nadvance 1\n", nullptr},
    {"upgrades at the top", "await-scene Playground\nupgrades ready 40 30 40\nframes 30\n", nullptr},
    {"no video", "await-scene Playground\nadvance 4\nclick SpeedUpgrade\nframes 30\n", "AdErrorNotice"},
    {"boost bubble", "await-scene Playground\nadvance 51\n", "AutoMergeBubble"},
    // Both boosts from the wheel: seed 1 lands on the speed boost, seed 6 on the merge boost.
    {"boost badges",
     "await-scene Playground\nads start\nadvance 8\nwheel spin free 1\nadvance 5\nwheel spin paid 6\n"
     "ads watch\nadvance 5\nclick WheelBackButton\nframes 30\n",
     "MergeBadge"},
    {"offline earnings", "await-scene Playground\nadvance 1\noffline show 11520\nframes 30\n", "OfflineEarnings"},
    {"interstitial", "await-scene Playground\nads start\nadvance 22\n", "AdOverlay"},
    {"rewarded video", "await-scene Playground\nads start\nadvance 8\nclick SpeedUpgrade\nadvance 1\n", "AdOverlay"},
    {"shadow tag paused",
     "await-scene Playground\nsidemode open 3\nframes 5\nclick StartPlay\nadvance 1\nclick PauseButton\nframes 30\n",
     "PausePanel"},
    {"shadow tag won",
     "await-scene Playground\nsidemode open 3\nframes 5\nclick StartPlay\nshadowtag chase 40\nframes 30\n", "WinPanel"},
    {"shadow tag lost",
     "await-scene Playground\nsidemode open 3\nframes 5\nclick StartPlay\nsidemode run 60\nframes 30\n", "LosePanel"},
    {"marble dash paused",
     "await-scene Playground\nsidemode open 4\nframes 5\nclick StartPlay\nadvance 1\nclick PauseButton\nframes 30\n",
     "PausePanel"},
    {"marble dash won",
     "await-scene Playground\nsidemode open 4\nframes 5\nclick StartPlay\nmarble steer 0\nsidemode run 60\nframes 30\n",
     "WinPanel"},
    {"marble dash lost",
     "await-scene Playground\nsidemode open 4\nframes 5\nclick StartPlay\nmarble steer -2\nsidemode run 60\nframes "
     "30\n",
     "LosePanel"},
    {"ink path paused",
     "await-scene Playground\nsidemode open 5\nframes 5\nclick StartPlay\nadvance 1\nclick PauseButton\nframes 30\n",
     "PausePanel"},
    {"ink path won",
     "await-scene Playground\nsidemode open 5\nframes 5\nclick StartPlay\n"
     "inkpath draw 0,0 0,1 0,2 1,2 2,2 2,3 2,4 3,4 4,4 4,5\nsidemode run 30\nframes 30\n",
     "WinPanel"},
    {"ink path lost",
     "await-scene Playground\nsidemode open 5\nframes 5\nclick StartPlay\n"
     "inkpath draw 0,0 0,1 0,2 0,3 0,4 0,5 1,5 2,5 3,5 4,5\nsidemode run 30\nframes 30\n",
     "LosePanel"},
};

const ScreenSize kSizes[] = {{540, 960}, {360, 640}, {1440, 3200}};

// A shown text with something to show, and where it is drawn.
struct ShownText {
  std::string name;
  engine::Rect rect;
};

bool CoversScreen(const engine::Graphic& graphic, const engine::Rect& screen) {
  if (dynamic_cast<const engine::Text*>(&graphic) || graphic.color.a <= 0) return false;
  return engine::Rect::Intersection(graphic.rectTransform()->screenRect(), screen) == screen;
}

// The texts a player can read now: a full-screen layer (a popup's dim, an ad's
// backdrop) hides every text drawn before it, whatever canvas that text is on.
std::vector<ShownText> ShownTexts(engine::World& world, const engine::Rect& screen) {
  std::vector<ShownText> texts;
  for (engine::Graphic* graphic : engine::GraphicsInDrawOrder(world)) {
    if (CoversScreen(*graphic, screen)) {
      texts.clear();
      continue;
    }
    const auto* text = dynamic_cast<engine::Text*>(graphic);
    if (!text || text->text.empty() || text->color.a <= 0) continue;
    engine::Rect rect = text->rectTransform()->screenRect();
    // A list's viewport clips what scrolls out of it.
    if (const std::optional<engine::Rect> clip = engine::InterfaceClipRect(text->gameObject())) {
      rect = engine::Rect::Intersection(rect, *clip);
      if (rect.width <= 0 || rect.height <= 0) continue;
    }
    texts.push_back({text->gameObject().name(), rect});
  }
  return texts;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect both = engine::Rect::Intersection(a, b);
  return both.width > 0.5f && both.height > 0.5f;
}

class TextLayout : public ::testing::TestWithParam<ScreenSize> {
 protected:
  // The screen's texts; with `developer` the run shows the developer controls.
  std::vector<ShownText> Bring(const Family& family, const engine::Rect& screen, bool developer = false) {
    TempFolder folder;
    AppOptions options;
    options.dataDir = folder.path();
    options.quietLog = true;
    options.developer = developer;
    options.windowWidth = GetParam().width;
    options.windowHeight = GetParam().height;
    std::ostringstream out;
    Driver driver([&options] { return std::make_unique<GameSession>(options); }, out);
    RegisterGameCommands(driver);
    std::istringstream in(family.script);
    driver.Run(in);
    EXPECT_EQ(out.str().find("\"error\""), std::string::npos) << out.str();
    if (family.shows) {
      const engine::GameObject* shown = driver.world().Find(family.shows);
      EXPECT_TRUE(shown && shown->activeInHierarchy()) << family.shows << " is not shown";
    }
    developerToggle_.reset();
    drawnOverToggle_.clear();
    toggleCovered_ = false;
    if (const engine::GameObject* toggle = driver.world().Find("DevLogButton")) {
      const engine::Rect rect = toggle->GetComponent<engine::RectTransform>()->screenRect();
      developerToggle_ = rect;
      // Whatever is drawn after the toggle's own face, where it lies.
      bool after = false;
      for (engine::Graphic* graphic : engine::GraphicsInDrawOrder(driver.world())) {
        if (&graphic->gameObject() == toggle) {
          after = true;
        } else if (after && CoversScreen(*graphic, screen)) {
          toggleCovered_ = true;  // a full-screen ad: nothing under it is seen
          break;
        } else if (after && graphic->rectTransform() && !graphic->gameObject().IsChildOf(*toggle) &&
                   Overlap(graphic->rectTransform()->screenRect(), rect)) {
          drawnOverToggle_.push_back(graphic->gameObject().name());
        }
      }
    }
    return ShownTexts(driver.world(), screen);
  }

  std::optional<engine::Rect> developerToggle_;  // of the last screen brought up, when shown
  std::vector<std::string> drawnOverToggle_;
  bool toggleCovered_ = false;
};

TEST_P(TextLayout, NoTwoTextsOfAScreenOverlapAndEveryTextIsOnScreen) {
  const ScreenSize size = GetParam();
  const engine::Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.name);
    const std::vector<ShownText> texts = Bring(family, screen);
    EXPECT_FALSE(texts.empty());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const ShownText& a = texts[i];
      EXPECT_EQ(engine::Rect::Intersection(a.rect, screen), a.rect) << a.name << " leaves the screen";
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const ShownText& b = texts[j];
        EXPECT_FALSE(Overlap(a.rect, b.rect)) << a.name << " overlaps " << b.name;
      }
    }
  }
}

// The developer log's toggle lies over every screen but a full-screen ad: it covers no
// text of any of them, and nothing else is drawn over it.
TEST_P(TextLayout, TheDevelopersLogToggleCoversNoTextOfAnyScreen) {
  const ScreenSize size = GetParam();
  const engine::Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.name);
    const std::vector<ShownText> texts = Bring(family, screen, true);
    ASSERT_TRUE(developerToggle_) << "--dev shows the toggle";
    if (toggleCovered_) continue;
    const engine::Rect toggle = *developerToggle_;
    EXPECT_EQ(engine::Rect::Intersection(toggle, screen), toggle) << "the toggle leaves the screen";
    EXPECT_TRUE(drawnOverToggle_.empty()) << drawnOverToggle_.front() << " is drawn over the toggle";
    for (const ShownText& text : texts) {
      if (text.name == "DevLogButtonText") continue;
      EXPECT_FALSE(Overlap(toggle, text.rect)) << "the toggle covers " << text.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextLayout, ::testing::ValuesIn(kSizes), [](const auto& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

}  // namespace
}  // namespace app
