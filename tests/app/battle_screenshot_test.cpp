// The battle as the window shows it, painted offscreen: the two fighters on their own
// halves of the set, the hit-point bars with their colours at the top, and the tap
// button in the middle.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "app/driver/battle_commands.h"
#include "app/driver/core_commands.h"
#include "app/driver/driver.h"
#include "app/driver/playground_commands.h"
#include "app/driver/scene_commands.h"
#include "app/game_session.h"
#include "app/window/offscreen_render.h"
#include "app/window/text_cache.h"
#include "engine/core/world.h"
#include "engine/render/figure.h"
#include "engine/temp_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/battle_names.h"
#include "pixel_checks.h"

namespace app {
namespace {

class BattleScreenshot : public ::testing::Test {
 protected:
  BattleScreenshot() : driver_([this] { return MakeSession(); }, out_) {
    RegisterCoreCommands(driver_);
    RegisterPlaygroundCommands(driver_);
    RegisterSceneCommands(driver_);
    RegisterBattleCommands(driver_);
    driver_.world().screen() = {540, 960};
  }

  std::unique_ptr<GameSession> MakeSession() {
    AppOptions options;
    options.dataDir = folder_.path();
    options.quietLog = true;
    return std::make_unique<GameSession>(options);
  }

  void Run(const std::string& lines) {
    std::istringstream in(lines);
    driver_.Run(in);
  }

  // Pixels in columns [left, right) of the frame that show `color` as a lit figure.
  int CountLike(const RgbaImage& image, const engine::Color& color, int left, int right) const {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = left; x < right; ++x) {
        if (app_test::LooksLike(image.At(x, y), color)) ++count;
      }
    }
    return count;
  }

  // The body colour of the fighter tagged `tag`: its largest figure.
  engine::Color BodyOf(const char* tag) {
    engine::GameObject* fighter = driver_.world().FindWithTag(tag);
    EXPECT_NE(fighter, nullptr) << tag;
    engine::Color best{};
    float largest = -1;
    if (!fighter) return best;
    for (const engine::Figure* figure : fighter->GetComponentsInChildren<engine::Figure>()) {
      const float size = figure->size.x * figure->size.y * figure->size.z;
      if (size > largest) {
        largest = size;
        best = figure->color;
      }
    }
    return best;
  }

  TempFolder folder_;
  std::ostringstream out_;
  Driver driver_;
};

TEST_F(BattleScreenshot, ShowsBothFightersOnTheirSidesWithTheirBarsAndTheTapButton) {
  Run("await-scene Playground\nbattle ready 3 3\nbattle open\nbattle attack\nadvance 3.5\nbattle tap 5\n");
  std::string error;
  const auto image = RenderOffscreen(driver_.world(), FindFontFile(std::nullopt), &error);
  ASSERT_TRUE(image) << error;
  const int middle = image->width / 2;

  // The ally fights from the left, the opponent from the right.
  const engine::Color ally = BodyOf(battle_names::kAllyTag);
  const engine::Color enemy = BodyOf(battle_names::kEnemyTag);
  EXPECT_GT(CountLike(*image, ally, 0, middle), 200) << "the ally's body on the left half";
  EXPECT_GT(CountLike(*image, enemy, middle, image->width), 200) << "the opponent's body on the right half";
  EXPECT_LT(CountLike(*image, ally, middle, image->width), 50) << "the ally stays on its side";
  EXPECT_LT(CountLike(*image, enemy, 0, middle), 50) << "the opponent stays on its side";

  // Each hit-point bar is drawn in its own colour where the layout puts it.
  for (const char* bar : {"AllyBarsFill", "EnemyBarsFill", "TapTap"}) {
    engine::GameObject* object = driver_.world().Find(bar);
    ASSERT_NE(object, nullptr) << bar;
    const engine::Rect rect = object->GetComponent<engine::RectTransform>()->screenRect();
    const int x = std::clamp(static_cast<int>(rect.x + rect.width * 0.1f), 0, image->width - 1);
    const int y = std::clamp(image->height - 1 - static_cast<int>(rect.y + rect.height * 0.5f), 0, image->height - 1);
    const engine::Color colour = object->GetComponent<engine::Image>()->color;
    EXPECT_TRUE(app_test::ShowsColour(image->At(x, y), colour, 0.99f, 0.9f, 1.05f)) << bar;
  }
}

}  // namespace
}  // namespace app
