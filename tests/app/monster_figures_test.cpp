// The thirty monster figures, each drawn alone from the front as the game shows it: no
// two levels have the same outline, so a level is told by its shape and not only by
// its colour, and a figure grows with its level.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/window/offscreen_render.h"
#include "content/catalogue_table.h"
#include "content/monster_models.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace app {
namespace {

constexpr int kPixels = 120;

// Which pixels the figure covers: those that differ from the empty background.
std::vector<bool> Silhouette(const content::LadderRow& row) {
  engine::World world;
  world.log().SetEcho(false);
  world.screen() = {kPixels, kPixels};
  engine::GameObject& eye = world.CreateObject("Main Camera");
  eye.SetTag("MainCamera");
  eye.transform().SetPosition({0, 1.0f, 5.5f});
  eye.transform().LookAt({0, 0.8f, 0});
  eye.AddComponent<engine::Camera>().fieldOfView = 50;
  std::string error;
  const std::optional<RgbaImage> empty = RenderOffscreen(world, {}, &error);
  EXPECT_TRUE(empty) << error;
  world.Instantiate(content::MonsterModel(row, false), {0, 0, 0}, engine::Quaternion::identity());
  for (int frame = 0; frame < 20; ++frame) world.Step(1.0f / 60);  // past its pop-in
  const std::optional<RgbaImage> drawn = RenderOffscreen(world, {}, &error);
  EXPECT_TRUE(drawn) << error;
  std::vector<bool> mask(kPixels * kPixels);
  if (!empty || !drawn) return mask;
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      const std::uint8_t* a = empty->At(x, y);
      const std::uint8_t* b = drawn->At(x, y);
      mask[static_cast<std::size_t>(y * kPixels + x)] = a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
    }
  }
  return mask;
}

int Count(const std::vector<bool>& mask) { return static_cast<int>(std::count(mask.begin(), mask.end(), true)); }

TEST(MonsterFigures, NoTwoLevelsShareAnOutlineAndEachGrowsPastTheOneBefore) {
  const auto table = content::ParseAllyTable(content::ShippedAllyTable());
  ASSERT_EQ(table.rows.size(), 30u);
  std::vector<std::vector<bool>> masks;
  for (const content::AllyRow& row : table.rows) masks.push_back(Silhouette(row));
  for (std::size_t i = 0; i < masks.size(); ++i) {
    EXPECT_GT(Count(masks[i]), 0) << "level " << i + 1 << " is drawn";
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(masks[i], masks[j]) << "levels " << j + 1 << " and " << i + 1 << " have one outline";
    }
  }
  // One level of each body shape a tier apart: the later one covers more.
  for (std::size_t i = 3; i < masks.size(); ++i) {
    EXPECT_GT(Count(masks[i]), Count(masks[i - 3])) << "level " << i + 1 << " against level " << i - 2;
  }
}

// A figure pops in where it is made, then stands still at rest and its animator stops.
TEST(MonsterFigures, AFigurePopsInOnceWhereItAppears) {
  const auto table = content::ParseAllyTable(content::ShippedAllyTable());
  ASSERT_FALSE(table.rows.empty());
  engine::World world;
  world.log().SetEcho(false);
  engine::GameObject& model =
      world.Instantiate(content::MonsterModel(table.rows.back(), false), {0, 0, 0}, engine::Quaternion::identity());
  engine::GameObject& body = *model.GetChild(0);
  ASSERT_EQ(body.name(), "Body");
  world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(body.transform().localScale().x, 0.82f) << "small on its first frame";
  for (int frame = 0; frame < 4; ++frame) world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(body.transform().localScale().x, 1.04f);
  for (int frame = 0; frame < 10; ++frame) world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(body.transform().localScale().x, 1.0f);
  EXPECT_FALSE(body.GetComponent<engine::Animator>()->enabled()) << "nothing runs once it stands";
}

}  // namespace
}  // namespace app
