/*
 * Checks the collection browser from the grid through to the showcase, using a miniature scene
 * built with a chosen number of entries and a highest unlocked level. Entries count from 0 and
 * levels from 1, so entry 2 shows "Ally 3" and opens at level 3. Tests tap grid buttons, click the
 * arrows, drag the pointer or raise the level, run a frame where the browser needs one to react,
 * and read the buttons, the info panel, the model slots and the cameras. The scroll range is
 * checked on its own, without a scene.
 */
#include "game/collection/showroom.h"

#include <gtest/gtest.h>

#include <string>

#include "game/collection/collection_scene.h"
#include "game/collection/dance_pose.h"
#include "game/playground/monster.h"

namespace {

using collection_test::CollectionScene;
using collection_test::kStep;
using collection_test::kUnitHeight;
namespace names = collection_names;

TEST(CollectionBrowser, SevenEntriesMakeRowsOfThreeThreeAndOne) {
  CollectionScene browser(7);
  // Asserted, not just expected, because the lines below fetch rows 0 to 2 and would have nothing
  // to read if one were absent.
  ASSERT_EQ(browser.list->childCount(), 3);
  EXPECT_EQ(browser.list->GetChild(0)->childCount(), 3);
  EXPECT_EQ(browser.list->GetChild(1)->childCount(), 3);
  EXPECT_EQ(browser.list->GetChild(2)->childCount(), 1);
  ASSERT_EQ(browser.showroom->monsters.size(), 7u);
  for (int entry = 0; entry < 7; ++entry) {
    // A grid button is named after its entry number, counted across rows: the single button in the
    // third row is "6".
    EXPECT_EQ(browser.Button(entry).name(), std::to_string(entry));
    EXPECT_EQ(browser.showroom->monsters[static_cast<std::size_t>(entry)]->parent(), &browser.showroom->gameObject());
  }
}

struct RangeCase {
  int entries;
  int rows;  // of scroll, in row heights
};

class CameraScrollRange : public ::testing::TestWithParam<RangeCase> {};

// Only full rows count, and the first needs no scrolling: 7 entries make 7 / 3 = 2 full rows, so
// the range is one row height. With 5 entries there is one full row and the range is 0; with 30
// there are ten and it is 9.
TEST_P(CameraScrollRange, OneRowHeightPerFullRowPastTheFirst) {
  EXPECT_EQ(CollectionCamera::ScrollRange(kUnitHeight, GetParam().entries), kUnitHeight * GetParam().rows);
}

// Under six entries there is nothing to scroll (and no range upside down).
INSTANTIATE_TEST_SUITE_P(Entries, CameraScrollRange,
                         ::testing::Values(RangeCase{1, 0}, RangeCase{2, 0}, RangeCase{3, 0}, RangeCase{5, 0},
                                           RangeCase{6, 1}, RangeCase{7, 1}, RangeCase{9, 2}, RangeCase{30, 9}));

TEST(CollectionBrowser, TheSlotCameraScrollsOneUnitWithSevenEntriesAndNoFurther) {
  CollectionScene browser(7);
  engine::Input& input = browser.scene.world.input();
  const engine::Vector3 start = browser.camera->transform().position();
  // Dragging the pointer down a long way moves the camera forward along its own z.
  input.PressPointer({50, 250});
  browser.Step();
  // The pointer moves get a frame each, because the camera follows the change between frames. This
  // one pushes against the near end of the range.
  input.MovePointer({50, 0});
  browser.Step();
  EXPECT_FLOAT_EQ(browser.camera->transform().position().z, start.z);  // clamped at the start
  // The pointer now travels 290 units the other way, far more than the range allows. Seven entries
  // give a range of one unit, so z may only lie between start.z - 5 and start.z.
  input.MovePointer({50, 290});
  browser.Step();
  EXPECT_FLOAT_EQ(browser.camera->transform().position().z, start.z - kUnitHeight);  // one unit, clamped
  input.ReleasePointer({50, 290});
  browser.Step();
  EXPECT_FALSE(browser.camera->isDragging);
  EXPECT_EQ(browser.camera->transform().position().x, start.x);
  EXPECT_EQ(browser.camera->transform().position().y, start.y);
}

TEST(CollectionBrowser, WithHighestLevelOneOnlyEntryZeroIsOpen) {
  CollectionScene browser(7);
  EXPECT_EQ(browser.NameShown(0), "Ally 1");
  EXPECT_FALSE(browser.LockShown(0));
  EXPECT_TRUE(browser.PictureShown(0));
  for (int entry = 1; entry < 7; ++entry) {
    EXPECT_EQ(browser.NameShown(entry), "???");
    EXPECT_TRUE(browser.LockShown(entry));
    EXPECT_FALSE(browser.PictureShown(entry));
  }
}

// Entry 0 is here both the first entry and the highest unlocked one, so both arrows have reached
// their limit.
TEST(CollectionBrowser, TheInfoPanelOnEntryZeroOfOneShowsNeitherArrow) {
  CollectionScene browser(7);
  browser.Tap(0);
  ASSERT_TRUE(browser.showcaseScreen->activeSelf());
  EXPECT_EQ(browser.info->index, 0);
  EXPECT_FALSE(browser.info->left->activeSelf());
  EXPECT_FALSE(browser.info->right->activeSelf());
  EXPECT_EQ(browser.info->nameText->text, "Ally 1");
  EXPECT_EQ(browser.info->level->text, "LVL.1");
}

TEST(CollectionBrowser, ALevelReachedInPlayOpensItsEntryWithinOneFrame) {
  CollectionScene browser(7);
  ASSERT_EQ(browser.NameShown(2), "???");
  // Level 3 belongs to entry 2. Entry 3 is checked as well, so that the rise does not open one
  // entry too many.
  browser.catalogue->RaiseHighestMonsterLevel(3);
  browser.Step();
  EXPECT_EQ(browser.NameShown(2), "Ally 3");
  EXPECT_FALSE(browser.LockShown(2));
  EXPECT_TRUE(browser.PictureShown(2));
  EXPECT_EQ(browser.NameShown(3), "???");
}

TEST(CollectionBrowser, TheRightArrowHidesExactlyOnTheHighestUnlockedEntry) {
  CollectionScene browser(7, 4);
  browser.Tap(0);
  for (int index = 0; index < 4; ++index) {
    ASSERT_EQ(browser.info->index, index);
    EXPECT_EQ(browser.info->right->activeSelf(), index != 3) << "entry " << index;
    EXPECT_EQ(browser.info->left->activeSelf(), index != 0) << "entry " << index;
    EXPECT_EQ(browser.info->nameText->text, "Ally " + std::to_string(index + 1));
    // Called directly, so on the last pass the handler runs although its arrow is hidden. The
    // index must still stay at 3.
    browser.info->OnClickRight();
    browser.Step();
  }
  // Past the highest unlocked entry the arrow does nothing.
  EXPECT_EQ(browser.info->index, 3);
  // Three clicks lead from entry 3 to entry 0 and the other two must do nothing. No frame runs in
  // between, so the index has to change within the click itself.
  for (int step = 0; step < 5; ++step) browser.info->OnClickLeft();
  EXPECT_EQ(browser.info->index, 0);
}

TEST(CollectionBrowser, TappingALockedEntryOpensNothing) {
  CollectionScene browser(7);
  browser.Tap(4);
  EXPECT_FALSE(browser.showcaseScreen->activeSelf());
  EXPECT_EQ(browser.showcase->gameObject().childCount(), 0);
}

TEST(CollectionBrowser, TheShowcaseDancesTheModelOnTheInterfaceLayerWithItsPropsHidden) {
  CollectionScene browser(7, 2);
  browser.Tap(1);
  engine::GameObject& stage = browser.showcase->gameObject();
  ASSERT_EQ(stage.childCount(), 1);
  engine::GameObject& model = *stage.GetChild(0);
  EXPECT_EQ(model.name(), "Model 2");
  EXPECT_EQ(model.layer(), engine::Layers::NameToLayer(names::kCanvasCamLayer));
  // The layer must reach the model's children too, including a prop that is switched off.
  EXPECT_EQ(model.GetChild(1)->layer(), model.layer());
  EXPECT_FALSE(model.GetChild(1)->activeSelf()) << "the prop";
  // The stage is turned by 30 degrees and the model by a further 180 on it, 210 in all. The
  // tolerance absorbs rounding in the angle conversion.
  EXPECT_NEAR(model.transform().eulerAngles().y, 30 + 180, 0.01);
  // The chosen dance is not fixed, so the test accepts a number from 0 up to, but not including,
  // kDances.
  const int dance = model.GetComponent<engine::Animator>()->GetInteger("Dance");
  EXPECT_GE(dance, 0);
  EXPECT_LT(dance, DancePose::kDances);
  EXPECT_TRUE(core_test::Logged(browser.scene.world, "ugasda"));
  // Another entry replaces the model.
  browser.info->OnClickLeft();
  browser.Step();
  ASSERT_EQ(stage.childCount(), 1);
  EXPECT_EQ(stage.GetChild(0)->name(), "Model 1");
}

TEST(CollectionBrowser, TheInfoPanelShowsIncomeWithTheUpgradeFactor) {
  CollectionScene browser(7, 3);
  // Entry 2 is level 3, with a base income of 5 * 3 = 15. The income level changes only the
  // current figure; the base figure, hp and atk stay as the catalogue holds them.
  browser.scene.values->incomeLevel = 4;
  browser.Tap(2);
  const double income = browser.catalogue->allies[2].income;
  EXPECT_EQ(browser.info->baseGold->text, GameValues::FormatNumber(income));
  EXPECT_EQ(browser.info->current->text, GameValues::FormatNumber(income * IncomeFactor(4)));
  EXPECT_EQ(browser.info->hp->text, "300");
  EXPECT_EQ(browser.info->atk->text, "30");
}

TEST(CollectionBrowser, TheCounterReadsUnlockedOfAllWhenShown) {
  CollectionScene browser(7, 3);
  // No frame runs between showing the screen and reading the counter, so becoming active must
  // itself refresh the text.
  browser.screen->SetActive(false);
  browser.screen->SetActive(true);
  EXPECT_EQ(browser.counter->text, "Unlocked: 3/7");
}

TEST(CollectionBrowser, UnlockedSlotsHoldTheirModelsOnlyWhileTheGridShows) {
  CollectionScene browser(7, 2);
  const auto& slots = browser.showroom->monsters;
  for (int entry = 0; entry < 7; ++entry) {
    const engine::GameObject& slot = *slots[static_cast<std::size_t>(entry)];
    // A slot is built with three children: stand, camera and pedestal. An unlocked one gets its
    // model as the fourth.
    EXPECT_EQ(slot.childCount(), entry < 2 ? 4 : 3) << "entry " << entry;
  }
  const engine::GameObject& filled = *slots[1];
  EXPECT_EQ(filled.GetChild(names::kSlotModel)->name(), "Model 2");
  EXPECT_EQ(
      filled.GetChild(names::kSlotCamera)->GetChild(names::kSlotLevelText)->GetComponent<engine::TextMesh>()->text,
      "2");
  browser.screen->SetActive(false);
  browser.Step();
  for (const auto& slot : slots) EXPECT_FALSE(slot->activeSelf());
}

TEST(CollectionBrowser, RowsOutsideTheViewportHideTheirSlotsButTheLastRowStays) {
  CollectionScene browser(9);  // three rows; the viewport holds two
  browser.LayOutRows();
  browser.Step();
  auto shown = [&](int entry) { return browser.showroom->monsters[static_cast<std::size_t>(entry)]->activeSelf(); };
  // Nine entries make rows centred 50, 150 and 250 units down, and the viewport covers 200. The
  // third row's centre is outside, so its slots show only because the last row is exempt.
  for (int entry = 0; entry < 9; ++entry) EXPECT_TRUE(shown(entry)) << "entry " << entry;
  // Scrolled to the end: the first row's centre leaves the viewport.
  browser.scroll->ScrollBy({0, 1000});
  // The content is 300 high in a viewport of 200, so a request for 1000 ends at 100. The first
  // row's centre is then 50 above the top edge, while the other two lie inside.
  browser.Step();
  for (int entry = 0; entry < 3; ++entry) EXPECT_FALSE(shown(entry)) << "entry " << entry;
  for (int entry = 3; entry < 9; ++entry) EXPECT_TRUE(shown(entry)) << "entry " << entry;
}

}  // namespace
