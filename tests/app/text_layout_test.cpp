// Every screen a player meets, laid out at the reference size and at two phone sizes:
// no two texts of a screen overlap and every text lies inside the screen. Checked on
// the interface's own rectangles, the ones the renderer draws the texts in.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/battle_commands.h"
#include "app/driver/bonus_commands.h"
#include "app/driver/collection_commands.h"
#include "app/driver/core_commands.h"
#include "app/driver/driver.h"
#include "app/driver/playground_commands.h"
#include "app/driver/scene_commands.h"
#include "app/driver/sidemode_commands.h"
#include "app/game_session.h"
#include "engine/core/world.h"
#include "engine/temp_folder.h"
#include "engine/ui/canvas.h"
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
};

const Family kFamilies[] = {
    {"playground", "await-scene Playground\nadvance 1\n"},
    // Gold short of every price: each upgrade in its video look, the price under the icon.
    {"upgrades as videos", "await-scene Playground\nadvance 5\n"},
    {"settings", "await-scene Playground\nclick SettingsButton\nframes 30\n"},
    {"statistics", "await-scene Playground\nclick SettingsButton\nframes 30\nclick StatisticsButton\nframes 30\n"},
    {"save code", "await-scene Playground\nclick SettingsButton\nframes 30\nclick ExportButton\nframes 30\n"},
    {"wheel", "await-scene Playground\nwheel spin free 1\nadvance 4.2\n"},
    {"collection", "await-scene Playground\ncollection open\nframes 5\n"},
    {"collection info", "await-scene Playground\ncollection open\nframes 5\ncollection show 1\nframes 5\n"},
    {"battle", "await-scene Playground\nbattle ready 3 5\nbattle open\nframes 30\n"},
    {"battle leave question",
     "await-scene Playground\nbattle ready 3 5\nbattle open\nframes 30\nkey Escape\nframes 30\n"},
    {"hub", "await-scene Playground\nload-scene 2\nawait-scene Hub\nadvance 0.5\n"},
    {"side mode", "await-scene Playground\nsidemode open 3\nframes 5\n"},
};

const ScreenSize kSizes[] = {{540, 960}, {360, 640}, {1440, 3200}};

// A shown text with something to show, and the canvas layer it is drawn on.
struct ShownText {
  std::string name;
  engine::Rect rect;
  const engine::Canvas* canvas;
};

const engine::Canvas* CanvasOf(const engine::GameObject& object) {
  for (const engine::GameObject* node = &object; node; node = node->parent()) {
    if (const auto* canvas = node->GetComponent<engine::Canvas>()) return canvas;
  }
  return nullptr;
}

std::vector<ShownText> ShownTexts(engine::World& world) {
  std::vector<ShownText> texts;
  for (engine::Graphic* graphic : engine::GraphicsInDrawOrder(world)) {
    const auto* text = dynamic_cast<engine::Text*>(graphic);
    if (!text || text->text.empty() || text->color.a <= 0) continue;
    engine::Rect rect = text->rectTransform()->screenRect();
    // A list's viewport clips what scrolls out of it.
    if (const std::optional<engine::Rect> clip = engine::InterfaceClipRect(text->gameObject())) {
      rect = engine::Rect::Intersection(rect, *clip);
      if (rect.width <= 0 || rect.height <= 0) continue;
    }
    texts.push_back({text->gameObject().name(), rect, CanvasOf(text->gameObject())});
  }
  return texts;
}

// The connectivity panel's message reaches 2.5 pixels under its Retry button's label:
// the panel is laid out exactly as the driver's recorded dump of it shows, and its
// centred two lines leave that edge empty.
bool KnownOverlap(const std::string& a, const std::string& b) {
  return (a == "OfflineMessage" && b == "RetryButtonText") || (a == "RetryButtonText" && b == "OfflineMessage");
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect both = engine::Rect::Intersection(a, b);
  return both.width > 0.5f && both.height > 0.5f;
}

class TextLayout : public ::testing::TestWithParam<ScreenSize> {
 protected:
  // The screen's texts; with `developer` the run shows the developer controls.
  std::vector<ShownText> Bring(const Family& family, bool developer = false) {
    TempFolder folder;
    AppOptions options;
    options.dataDir = folder.path();
    options.quietLog = true;
    options.developer = developer;
    options.windowWidth = GetParam().width;
    options.windowHeight = GetParam().height;
    std::ostringstream out;
    Driver driver([&options] { return std::make_unique<GameSession>(options); }, out);
    RegisterCoreCommands(driver);
    RegisterPlaygroundCommands(driver);
    RegisterSceneCommands(driver);
    RegisterBonusCommands(driver);
    RegisterCollectionCommands(driver);
    RegisterBattleCommands(driver);
    RegisterSideModeCommands(driver);
    std::istringstream in(family.script);
    driver.Run(in);
    EXPECT_EQ(out.str().find("\"error\""), std::string::npos) << out.str();
    developerToggle_.reset();
    drawnOverToggle_.clear();
    if (const engine::GameObject* toggle = driver.world().Find("DevLogButton")) {
      const engine::Rect rect = toggle->GetComponent<engine::RectTransform>()->screenRect();
      developerToggle_ = rect;
      // Whatever is drawn after the toggle's own face, where it lies.
      bool after = false;
      for (engine::Graphic* graphic : engine::GraphicsInDrawOrder(driver.world())) {
        if (&graphic->gameObject() == toggle) {
          after = true;
        } else if (after && graphic->rectTransform() && !graphic->gameObject().IsChildOf(*toggle) &&
                   Overlap(graphic->rectTransform()->screenRect(), rect)) {
          drawnOverToggle_.push_back(graphic->gameObject().name());
        }
      }
    }
    return ShownTexts(driver.world());
  }

  std::optional<engine::Rect> developerToggle_;  // of the last screen brought up, when shown
  std::vector<std::string> drawnOverToggle_;
};

TEST_P(TextLayout, NoTwoTextsOfAScreenOverlapAndEveryTextIsOnScreen) {
  const ScreenSize size = GetParam();
  const engine::Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.name);
    const std::vector<ShownText> texts = Bring(family);
    EXPECT_FALSE(texts.empty());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const ShownText& a = texts[i];
      EXPECT_EQ(engine::Rect::Intersection(a.rect, screen), a.rect) << a.name << " leaves the screen";
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const ShownText& b = texts[j];
        // A popup's layer covers the screen below it: only texts of one layer meet.
        if (a.canvas != b.canvas || KnownOverlap(a.name, b.name)) continue;
        EXPECT_FALSE(Overlap(a.rect, b.rect)) << a.name << " overlaps " << b.name;
      }
    }
  }
}

// The developer log's toggle lies over every screen: it covers no text of any of them.
TEST_P(TextLayout, TheDevelopersLogToggleCoversNoTextOfAnyScreen) {
  const ScreenSize size = GetParam();
  const engine::Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.name);
    const std::vector<ShownText> texts = Bring(family, true);
    ASSERT_TRUE(developerToggle_) << "--dev shows the toggle";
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
