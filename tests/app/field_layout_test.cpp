// The playground's field on every screen a player may have: all sixteen platforms on
// the screen (a landscape window: inside the HUD's letterboxed column), and, on a full
// late-game field, every "+amount" of the gold tick readable for its whole life: inside
// the screen, over no other income text and over no level badge. Measured on the
// world texts' own boxes, the ones the painter draws them in.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/core_commands.h"
#include "app/driver/driver.h"
#include "app/driver/playground_commands.h"
#include "app/driver/scene_commands.h"
#include "app/game_session.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/render/text_mesh.h"
#include "engine/render/world_text_box.h"
#include "engine/storage/json_record.h"
#include "engine/storage/settings_format.h"
#include "engine/temp_folder.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/interface_builder.h"
#include "game/core/game_data.h"
#include "game/core/income_popup.h"
#include "game/core/playground_names.h"
#include "game/playground/platform.h"

namespace app {
namespace {

struct ScreenSize {
  int width;
  int height;
};

std::string SizeName(const ScreenSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// A late game: every platform holds a monster of level 13 to 24, the income upgrade
// high, away long enough for the offline offer to open.
void WriteFullFieldSave(const std::filesystem::path& folder) {
  GameData record;
  record.level = 20;
  record.incomeLevel = 30;
  record.gold = 1.5e12;
  record.highestMonsterLevel = 24;
  record.monstersOnField = std::vector<int>{13, 18, 23, 16, 21, 14, 19, 24, 17, 22, 15, 20, 13, 18, 23, 16};
  record.lastLogin = "12/17/2026 6:30:34 PM";
  engine::SettingValues settings;
  settings["gameData"] = engine::ToJson(record);
  std::ofstream(folder / "settings.json", std::ios::binary) << engine::EncodeSettings(settings);
}

class FieldOnScreen : public ::testing::TestWithParam<ScreenSize> {
 protected:
  FieldOnScreen() {
    options_.dataDir = folder_.path();
    options_.quietLog = true;
    options_.windowWidth = GetParam().width;
    options_.windowHeight = GetParam().height;
  }

  // The game on the data folder as it is now.
  void Start() {
    driver_ = std::make_unique<Driver>([this] { return std::make_unique<GameSession>(options_); }, out_);
    RegisterCoreCommands(*driver_);
    RegisterPlaygroundCommands(*driver_);
    RegisterSceneCommands(*driver_);
  }

  void Run(const std::string& line) {
    driver_->RunLine(line);
    ASSERT_EQ(out_.str().find("\"error\""), std::string::npos) << out_.str();
  }

  engine::World& world() { return driver_->world(); }
  engine::Rect Screen() { return {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}; }

  TempFolder folder_;
  AppOptions options_;
  std::ostringstream out_;
  std::unique_ptr<Driver> driver_;
};

bool Inside(const engine::Rect& rect, const engine::Rect& area) {
  constexpr float kSlack = 0.5f;  // pixels
  return rect.x >= area.x - kSlack && rect.y >= area.y - kSlack && rect.xMax() <= area.xMax() + kSlack &&
         rect.yMax() <= area.yMax() + kSlack;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect both = engine::Rect::Intersection(a, b);
  return both.width > 0.5f && both.height > 0.5f;
}

// The stone of a platform projected to the screen: the box round its eight corners.
engine::Rect ProjectedStone(const engine::Camera& camera, const engine::Figure& stone) {
  const engine::Vector3 half = stone.size * 0.5f;
  engine::Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vector3 local =
        stone.offset +
        engine::Vector3{corner & 4 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 1 ? half.z : -half.z};
    const engine::Vector3 at = camera.WorldToScreenPoint(stone.transform().TransformPoint(local));
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  return engine::Rect::FromCorners(low, high);
}

TEST_P(FieldOnScreen, EveryPlatformLiesOnTheScreenInsideTheHudsColumn) {
  Start();
  Run("await-scene Playground");
  Run("advance 1");
  const engine::Camera* camera = engine::Camera::Main(world());
  ASSERT_NE(camera, nullptr);
  const engine::Rect column = engine::CanvasScaler::AreaFor(
      {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}, engine::kWidestCanvasAspect);
  for (int index = 0; index < 16; ++index) {
    const engine::GameObject* platform = FindPlatform(world(), index);
    ASSERT_NE(platform, nullptr);
    const auto* stone = platform->GetComponent<engine::Figure>();
    ASSERT_NE(stone, nullptr);
    const engine::Rect box = ProjectedStone(*camera, *stone);
    EXPECT_TRUE(Inside(box, column)) << "platform " << index << " at " << box.x << ", " << box.y << " size "
                                     << box.width << " x " << box.height;
  }
}

// Where every shown world text of one kind lands on the main camera's image.
struct Shown {
  std::vector<engine::Rect> incomes;
  std::vector<engine::Rect> badges;
};

Shown ShownTexts(engine::World& world) {
  Shown shown;
  const engine::Camera* camera = engine::Camera::Main(world);
  if (!camera) return shown;
  const engine::CameraProjection view = camera->projection();
  const engine::Vector2 size = camera->pixelSize();
  auto add = [&](const engine::TextMesh* text, std::vector<engine::Rect>& into) {
    if (!text || !text->gameObject().activeInHierarchy() || text->text.empty() || text->color.a <= 0) return;
    EXPECT_GT(text->boxWidth, 0) << "'" << text->text << "' has no box to be measured by";
    if (const auto box = engine::WorldTextBox(view, size, *text)) into.push_back(*box);
  };
  for (const IncomePopUp* popup : world.FindObjectsOfType<IncomePopUp>()) add(popup->textMesh.get(), shown.incomes);
  for (const engine::GameObject* monster : world.FindGameObjectsWithTag(playground_names::kMonsterTag)) {
    add(monster->GetComponentInChildren<engine::TextMesh>(), shown.badges);
  }
  return shown;
}

TEST_P(FieldOnScreen, OnAFullFieldEveryIncomeTextCanBeReadForItsWholeLife) {
  WriteFullFieldSave(folder_.path());
  Start();
  Run("await-scene Playground");
  Run("advance 1");
  Run("click OfflineCollectButton");
  const engine::Rect screen = Screen();
  std::size_t mostIncomes = 0;
  // Two gold ticks, a few frames apart: every moment of a popup's rise and fade.
  for (int frame = 0; frame < 240; frame += 3) {
    Run("frames 3");
    const Shown shown = ShownTexts(world());
    ASSERT_EQ(shown.badges.size(), 16u);
    mostIncomes = std::max(mostIncomes, shown.incomes.size());
    for (std::size_t i = 0; i < shown.incomes.size(); ++i) {
      const engine::Rect& a = shown.incomes[i];
      SCOPED_TRACE("frame " + std::to_string(frame) + ", income text at " + std::to_string(a.x) + ", " +
                   std::to_string(a.y));
      EXPECT_TRUE(Inside(a, screen)) << "leaves the screen";
      for (std::size_t j = i + 1; j < shown.incomes.size(); ++j) {
        EXPECT_FALSE(Overlap(a, shown.incomes[j]))
            << "overlaps the income text at " << shown.incomes[j].x << ", " << shown.incomes[j].y;
      }
      for (const engine::Rect& badge : shown.badges) {
        EXPECT_FALSE(Overlap(a, badge)) << "overlaps the level badge at " << badge.x << ", " << badge.y;
      }
    }
    if (HasFailure()) return;
  }
  EXPECT_EQ(mostIncomes, 16u) << "every monster pays on a tick";
}

const ScreenSize kSizes[] = {{540, 960}, {360, 640}, {1440, 3200}, {1080, 2400}, {1280, 720}};

INSTANTIATE_TEST_SUITE_P(Sizes, FieldOnScreen, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace app
