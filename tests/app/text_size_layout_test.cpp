// The interface at each text size, measured with the font the window draws with: no
// two texts overlap, and every text lies on the screen.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/game_session.h"
#include "app/window/text_cache.h"
#include "engine/base/date_time.h"
#include "engine/base/locale.h"
#include "engine/core/world.h"
#include "engine/temp_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/interface_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/core/game_values.h"
#include "game/frontend/display_settings.h"
#include "game/playground/offline_reward_manager.h"

namespace app {
namespace {

// One frame at 60 frames a second. The same step carries the session to the playground and drives
// Run, so each wait is a whole number of equal frames.
constexpr float kStep = 1.0f / 60;

// The window's font, measuring as the painter does.
class FontMeasure {
 public:
  // Each resource is made from the one before it, and a failure leaves a null instead of throwing:
  // a failed TTF_Init leaves ttf_ empty, so TTF_Quit is not called for it, and a failed surface
  // gives no renderer. Callers must ask ready() before measuring. The 8x8 surface is there just to
  // give the software renderer a target, so no window is needed.
  FontMeasure()
      : ttf_(TTF_Init() == 0 ? this : nullptr, [](void*) { TTF_Quit(); }),
        surface_(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr, SDL_DestroyRenderer),
        texts_(renderer_.get(), FindFontFile(std::nullopt)) {}
  bool ready() const { return ttf_ && renderer_ && texts_.hasFont(); }
  // The returned function holds a pointer to this object, which must therefore outlive it. The
  // height is passed on to the font with each line, so one function serves every text size.
  engine::TextMeasure measure() {
    return [this](const std::string& line, float height) {
      const SDL_FPoint size = texts_.Measure(line, height);
      return engine::Vector2{size.x, size.y};
    };
  }

 private:
  // Declared first: SDL_ttf quits after the fonts are closed.
  std::unique_ptr<void, void (*)(void*)> ttf_;
  // Declared before the renderer that draws on it, so that the renderer is destroyed first.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  TextCache texts_;
};

// One entry for each laid-out line, not for each text object: the lines of one wrapped text are
// also checked against each other.
struct DrawnLine {
  std::string label;  // object name and line, for the messages
  engine::Rect box;
};

// Climbs the parents starting from the object itself, so the root counts as within itself. A null
// root matches nothing, which is why DrawnLines tests for null before it calls this.
bool Within(const engine::GameObject& object, const engine::GameObject* root) {
  for (const engine::GameObject* at = &object; at; at = at->parent()) {
    if (at == root) return true;
  }
  return false;
}

// Starts each test in the playground of a fresh session on a 540x960 screen, with the text size of
// the parameter already chosen.
class TextSizeLayout : public ::testing::TestWithParam<TextSize> {
 protected:
  // The order matters: the screen gets its size before the playground is reached, and the text
  // size is chosen once the playground is up. The half second after that is 30 frames for the
  // interface to lay itself out again before anything is measured.
  void SetUp() override {
    ASSERT_TRUE(font_.ready()) << "no font to measure with";
    AppOptions options;
    options.dataDir = dataFolder_.path();
    options.quietLog = true;
    session_ = std::make_unique<GameSession>(options);
    world().screen() = {540, 960};
    ASSERT_TRUE(session_->RunUntilPlayground(kStep));
    ChooseTextSize(world(), GetParam());
    Run(0.5f);
  }

  engine::World& world() { return session_->world(); }
  // Rounds to the nearest frame, because the float division can land just under a whole number:
  // 0.5 s gives 30 steps and kStep gives 1. Less than half a step runs nothing.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) world().Step(kStep);
  }

  // Every line of text drawn now (under `root`, when given), where it is drawn.
  std::vector<DrawnLine> DrawnLines(const engine::GameObject* root = nullptr) {
    std::vector<DrawnLine> drawn;
    for (engine::Graphic* graphic : engine::GraphicsInDrawOrder(world())) {
      const auto* text = dynamic_cast<const engine::Text*>(graphic);
      // Without a root, the texts of the whole interface are taken.
      if (!text || (root && !Within(text->gameObject(), root))) continue;
      const engine::Rect rect = text->rectTransform()->screenRect();
      // The box comes from the line as laid out, not from the object's rectangle, which may be
      // much larger than its words. A text that lays out to no lines adds nothing.
      for (const engine::TextLine& line : engine::LayOutText(world(), *text, rect, font_.measure()).lines) {
        drawn.push_back({text->gameObject().name() + " \"" + line.text + "\"", engine::ScreenBox(line, rect)});
      }
    }
    return drawn;
  }

  void ExpectApartAndOnScreen(const std::vector<DrawnLine>& drawn) {
    // An empty list fails, so a wrong root or a hidden popup cannot pass for a screen without
    // overlaps.
    ASSERT_FALSE(drawn.empty());
    const engine::Screen screen = world().screen();
    // Half a pixel of slack: boxes that only touch are apart.
    constexpr float kSlack = 0.5f;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const engine::Rect& box = drawn[i].box;
      EXPECT_TRUE(box.x >= -kSlack && box.y >= -kSlack && box.xMax() <= screen.width + kSlack &&
                  box.yMax() <= screen.height + kSlack)
          << drawn[i].label << " leaves the screen: " << box.x << "," << box.y << " " << box.width << "x" << box.height;
      for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        const engine::Rect both = engine::Rect::Intersection(box, drawn[j].box);
        EXPECT_FALSE(both.width > kSlack && both.height > kSlack)
            << drawn[i].label << " overlaps " << drawn[j].label << " by " << both.width << "x" << both.height;
      }
    }
  }

  // Every drawn line stays on the panel named `panelName`.
  void ExpectOnPanel(const std::vector<DrawnLine>& drawn, const char* panelName) {
    const engine::GameObject* panel = world().Find(panelName);
    ASSERT_TRUE(panel) << panelName;
    const engine::Rect inside = panel->GetComponent<engine::RectTransform>()->screenRect();
    for (const DrawnLine& line : drawn) {
      // The intersection equals the box only when the line lies wholly inside the panel. Unlike
      // the screen check, this one adds no slack.
      EXPECT_EQ(engine::Rect::Intersection(line.box, inside), line.box) << line.label << " runs past " << panelName;
    }
  }

  FontMeasure font_;
  TempFolder dataFolder_;
  std::unique_ptr<GameSession> session_;
};

TEST_P(TextSizeLayout, ThePlaygroundsTextsStayApartAndOnScreen) { ExpectApartAndOnScreen(DrawnLines()); }

// The game runs offline here: the connectivity notice shows, and its message and its
// Retry label fit on it at every text size.
TEST_P(TextSizeLayout, TheConnectivityNoticesTextsStayOnIt) {
  const engine::GameObject* notice = world().Find("OfflinePanel");
  ASSERT_TRUE(notice);
  const std::vector<DrawnLine> drawn = DrawnLines(notice);
  ExpectApartAndOnScreen(drawn);
  ExpectOnPanel(drawn, "OfflinePanel");
}

TEST_P(TextSizeLayout, TheLevelUpPopupsTextsStayApartAndOnScreen) {
  // Brings the experience exactly to what the next level asks for, then lets one frame run before
  // the button is looked up and pressed.
  GameValues::values->currentEXP = GameValues::values->nextEXP;
  Run(kStep);
  engine::GameObject* button = world().Find("LevelUpButton");
  ASSERT_TRUE(button && world().Service<engine::InterfaceEvents>().Click(*button));
  Run(0.5f);
  const engine::GameObject* popup = world().Find("LevelUpPopup");
  ASSERT_TRUE(popup);
  const std::vector<DrawnLine> drawn = DrawnLines(popup);
  ExpectApartAndOnScreen(drawn);
  ExpectOnPanel(drawn, "LevelUpPanel");
}

TEST_P(TextSizeLayout, TheOfflinePopupsTextsStayApartAndOnScreen) {
  // 11520 seconds ago is 3 hours and 12 minutes. The moment is handed over as text in the current
  // locale's format.
  const auto away = engine::DateTime::FromEpochSeconds(engine::DateTime::Now().ToEpochSeconds() - 11520);
  ASSERT_TRUE(OfflineRewardManager::instance);
  OfflineRewardManager::instance->ShowOfflineEarning(engine::Locale::Current().FormatGeneral(away),
                                                     std::vector<int>(16, 12));
  Run(0.5f);
  const engine::GameObject* popup = world().Find("OfflineEarnings");
  ASSERT_TRUE(popup);
  const std::vector<DrawnLine> drawn = DrawnLines(popup);
  ExpectApartAndOnScreen(drawn);
  ExpectOnPanel(drawn, "OfflineEarningsPanel");
}

// The settings panel and the two pages it opens, each alone over the dim.
TEST_P(TextSizeLayout, TheSettingsPagesTextsStayApartAndOnScreen) {
  // An ASSERT inside the lambda leaves only the lambda. After a failed click the test goes on, and
  // the lookup of the page that follows has to stop it.
  auto click = [this](const char* name) {
    engine::GameObject* button = world().Find(name);
    ASSERT_TRUE(button && world().Service<engine::InterfaceEvents>().Click(*button)) << name;
    Run(1.0f);  // past a close control's short delay
  };
  click("SettingsButton");
  const engine::GameObject* settings = world().Find("SettingsPanel");
  ASSERT_TRUE(settings);
  ExpectApartAndOnScreen(DrawnLines(settings));
  for (const auto& [open, page, close] : {std::tuple{"StatisticsButton", "StatisticsCanvasPopup", "StatisticsClose"},
                                          std::tuple{"ExportButton", "SaveCodeCanvasPopup", "SaveCodeClose"}}) {
    SCOPED_TRACE(page);
    click(open);
    const engine::GameObject* shown = world().Find(page);
    ASSERT_TRUE(shown);
    // Only the page's own lines are compared; the texts of the settings panel it was opened from
    // are left out. The page is closed before the next one's button is pressed.
    ExpectApartAndOnScreen(DrawnLines(shown));
    click(close);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextSizeLayout, ::testing::Values(TextSize::Normal, TextSize::Large, TextSize::Larger),
                         [](const auto& info) {
                           // The enum value indexes the choices, so they must stand in the enum's
                           // order, and each label must be usable as part of a test name.
                           return std::string(TextSizeChoices()[static_cast<int>(info.param)].label);
                         });

// The larger sizes really are larger: no label is drawn below its own size or above
// its scaled size, most grow, and the gold counter, which has room, by the factor.
class TextSizeGrowth : public TextSizeLayout {};

TEST_P(TextSizeGrowth, LabelsGrowWithinTheirRoom) {
  const float factor = TextSizeFactor(GetParam());
  int shown = 0, grown = 0;
  for (engine::Graphic* graphic : engine::GraphicsInDrawOrder(world())) {
    const auto* text = dynamic_cast<const engine::Text*>(graphic);
    if (!text) continue;
    const engine::TextLayout layout =
        engine::LayOutText(world(), *text, text->rectTransform()->screenRect(), font_.measure());
    if (layout.lines.empty()) continue;
    const auto* canvas = text->gameObject().GetComponentInParent<engine::Canvas>();
    // The size the label asks for in screen pixels: its font size times the scale of its canvas,
    // or the bare font size when it has no canvas. This is the floor for the drawn height, and the
    // floor times the factor is the ceiling.
    const float own = static_cast<float>(text->fontSize) * (canvas ? canvas->scaleFactor() : 1.0f);
    SCOPED_TRACE(text->gameObject().name());
    EXPECT_GE(layout.pixelHeight, own);
    EXPECT_LE(layout.pixelHeight, own * factor + 1e-3f);
    ++shown;
    // Growth counts only beyond half a pixel, so rounding is not taken for it.
    if (layout.pixelHeight > own + 0.5f) ++grown;
  }
  // At a factor of 1 the ceiling equals the floor and no label can grow, so a majority is asked
  // for only above that. With 9 labels shown, at least 5 must have grown.
  if (factor > 1) {
    EXPECT_GT(grown, shown / 2);
  }
  const auto* gold = world().Find("GoldLabel")->GetComponent<engine::Text>();
  const float goldHeight =
      engine::LayOutText(world(), *gold, gold->rectTransform()->screenRect(), font_.measure()).pixelHeight;
  // Written as plain numbers, not computed from the factor, so a changed factor shows up here: 40
  // is 32 x 1.25 and 48 is 32 x 1.5. A label shrunk to fit its room would miss them too.
  switch (GetParam()) {
    case TextSize::Normal:
      EXPECT_FLOAT_EQ(goldHeight, 32);
      break;
    case TextSize::Large:
      EXPECT_FLOAT_EQ(goldHeight, 40);
      break;
    case TextSize::Larger:
      EXPECT_FLOAT_EQ(goldHeight, 48);
      break;
  }
}

// A derived fixture is a suite of its own and needs its own instantiation. It inherits the setup
// but does not run the base suite's tests again.
INSTANTIATE_TEST_SUITE_P(Sizes, TextSizeGrowth, ::testing::Values(TextSize::Normal, TextSize::Large, TextSize::Larger),
                         [](const auto& info) {
                           return std::string(TextSizeChoices()[static_cast<int>(info.param)].label);
                         });

}  // namespace
}  // namespace app
