/*
 * Runs the gold label and the level reward label in a test world and compares the text that each
 * leaves in the Text component on its own object. The gold label is tested over frames: a test
 * changes the gold or the locale, steps the world once and reads the text. The reward label is
 * tested on activation, with no frame in between.
 */
#include "game/core/hud_labels.h"

#include <gtest/gtest.h>

#include "engine/base/locale.h"
#include "engine/ui/text.h"
#include "game/core/game_values.h"
#include "game/core/number_format.h"
#include "playground_fixture.h"

namespace {

using core_test::kStep;
using core_test::Playground;

TEST(GoldLabel, ShowsTheFormattedGoldEveryFrame) {
  Playground scene;
  scene.Build([](GameValues& values) { values.gold = 999.9; });
  engine::GameObject& label = scene.world.CreateObject("GoldText");
  auto& text = label.AddComponent<engine::Text>();
  label.AddComponent<Gold>();

  scene.world.Step(kStep);
  // The fraction is dropped, not rounded: 999.9 must not read as 1000.
  EXPECT_EQ(text.text, "999");
  scene.values->gold = 2.5e15;
  scene.world.Step(kStep);
  EXPECT_EQ(text.text, "2.5aa");
}

// The label is written only when what it shows changes: a text left in it (here a
// marker) survives frames with the same gold and the same number format.
TEST(GoldLabel, WritesItsTextOnlyWhenTheGoldOrTheFormatChanges) {
  Playground scene;
  scene.Build([](GameValues& values) { values.gold = 1500; });
  engine::GameObject& label = scene.world.CreateObject("GoldText");
  auto& text = label.AddComponent<engine::Text>();
  label.AddComponent<Gold>();
  scene.world.Step(kStep);
  ASSERT_EQ(text.text, GameValues::FormatNumber(1500));

  text.text = "untouched";
  scene.world.Step(kStep);
  scene.world.Step(kStep);
  EXPECT_EQ(text.text, "untouched");

  scene.values->gold = 2500;
  scene.world.Step(kStep);
  EXPECT_EQ(text.text, GameValues::FormatNumber(2500));

  text.text = "untouched";
  engine::Locale::SetCurrent(engine::Locale::DeDe());
  // The gold is still 2500, so the locale alone has to cause this rewrite. The locale is
  // process-wide, hence the return to EnUs at the end.
  scene.world.Step(kStep);
  EXPECT_EQ(text.text, FormatLargeNumber(2500, engine::Locale::DeDe()));
  engine::Locale::SetCurrent(engine::Locale::EnUs());
}

struct RewardLabelRow {
  // The tripling comes before the formatting: a little over 3750 becomes a little over 11250,
  // shown as 11.3K.
  bool x3;
  int level;
  const char* text;
};

class RewardLabel : public ::testing::TestWithParam<RewardLabelRow> {};

TEST_P(RewardLabel, ShowsTheLevelRewardPlainOrTripledWhenShown) {
  const RewardLabelRow row = GetParam();
  Playground scene;
  scene.Build([&](GameValues& values) { values.level = row.level; });
  scene.world.Step(kStep);
  engine::GameObject& label = scene.world.CreateObject("RewardText");
  // Inactive until x3 is set, because activation itself writes the text: no step runs before the
  // check.
  label.SetActive(false);
  auto& text = label.AddComponent<engine::Text>();
  label.AddComponent<ShowRewardsText>().x3 = row.x3;

  label.SetActive(true);
  EXPECT_EQ(text.text, row.text);
}

// Level 1 pays a little over 150, level 2 a little over 750, level 3 a little over 3750.
INSTANTIATE_TEST_SUITE_P(Levels, RewardLabel,
                         ::testing::Values(RewardLabelRow{false, 1, "150"}, RewardLabelRow{true, 1, "450"},
                                           RewardLabelRow{false, 2, "750"}, RewardLabelRow{true, 3, "11.3K"}));

}  // namespace
