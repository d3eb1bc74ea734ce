/*
 * These tests play real pointer input on the field and check what a drag does to monsters,
 * platforms, gold, sounds and effects. A press picks a monster up, holding moves it and shows
 * markers on possible targets, and the release decides between a move, a merge, a swap and a
 * return. Clean-up routines run about 0.2 seconds after a release, so several tests step more
 * frames and look again. FieldScene supplies the scene and the input steps; gold and sounds are
 * noted before the release so that just its own effects are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "field_scene.h"
#include "game/ads/zq_global_ref.h"
#include "game/core/game_data.h"

namespace {

using playground_test::FieldScene;
using playground_test::kMergeFailClip;
using playground_test::kMergeSuccessClip;
using playground_test::kMoveClip;
using playground_test::NearlyEqual;
using playground_test::PlatformPosition;

// Bonus for a merge that makes a monster of `newLevel`: 52 × 3.2^(newLevel − 2) in single
// precision, written here as repeated float products.
double MergeBonus(int newLevel) {
  // Rounding to float at each step lets the tests compare bonuses exactly. Level 2 skips the loop
  // and gives 52; level 4 multiplies twice, for about 532.48.
  float bonus = 52;
  for (int level = 3; level <= newLevel; ++level) bonus = bonus * 3.2f;
  return bonus;
}

TEST(MonsterMerge, FirstMergeOfANewGamePaysUnlocksRevealsAndRecordsTheFlag) {
  FieldScene scene;
  scene.Open();
  // A new game starts with monsters on platforms 4, 7 and 9, and later tests count on this layout.
  ASSERT_EQ(scene.Occupied(), (std::vector<int>{4, 7, 9}));
  Monster& dragged = *scene.MonsterOn(4);
  // A Ref reads as empty once its object is destroyed, so it can be tested after the merge, where
  // a plain pointer would dangle.
  const engine::Ref<engine::GameObject> absorbed = &scene.MonsterOn(7)->gameObject();

  const engine::Vector2 start = scene.ScreenPoint(dragged.transform().position());
  const engine::Vector2 end = scene.ScreenPoint(PlatformPosition(7));
  // The press, hold and release are separate steps here, so that the state in the middle of the
  // drag can be checked.
  scene.PressAt(start);
  scene.HoldTowards(start, end);
  EXPECT_TRUE(dragged.beingDragged);
  // Gold and the number of sounds are read just before the release, which keeps the frames of the
  // hold out of the comparison.
  const double goldBefore = scene.values->gold;
  const auto soundsBefore = scene.SoundsPlayed().size();
  scene.ReleaseAt(end);

  EXPECT_EQ(scene.values->gold - goldBefore, 52);
  // The dragged monster is the one that survives: it rises to level 2 and takes the target's
  // platform, and the target is absorbed.
  EXPECT_EQ(dragged.level, 2);
  EXPECT_EQ(dragged.body, &scene.collections->allies[1]);
  EXPECT_EQ(scene.collections->highestMonsterLevel, 2);
  EXPECT_EQ(scene.collections->strongestMonster, &scene.collections->allies[1]);
  EXPECT_EQ(scene.Occupied(), (std::vector<int>{7, 9}));
  EXPECT_FALSE(absorbed) << "the other monster is gone";
  EXPECT_EQ(scene.MonsterOn(7), &dragged);
  EXPECT_TRUE(NearlyEqual(dragged.transform().position(), PlatformPosition(7)));
  // The old model went at the end of the frame; the new one is child 2.
  ASSERT_EQ(dragged.gameObject().childCount(), 3);
  // Children 0 and 1 are the merge and swap markers, so the model is found at index 2.
  EXPECT_EQ(dragged.gameObject().GetChild(2)->name(), "Model 2");
  EXPECT_EQ(scene.CountNamed("MergeVfx"), 1);
  EXPECT_EQ(scene.CountNamed("Smoke"), 0);
  // Level 2 is above the highest level so far, so the reveal opens.
  EXPECT_TRUE(scene.revealPanel->activeSelf());
  EXPECT_EQ(scene.world.settings().GetInt("firstmergecomplete"), 1);
  EXPECT_TRUE(QUORIN::ZQ::ZQ_GlobalRef::FirstMergeComplete(scene.world));
  EXPECT_FALSE(scene.guideMessage->activeSelf());
  const auto sounds = scene.SoundsPlayed();
  // Dropping the sounds heard earlier leaves those of the release alone.
  EXPECT_EQ(std::vector<std::string>(sounds.begin() + soundsBefore, sounds.end()),
            std::vector<std::string>{kMergeSuccessClip});
  EXPECT_FALSE(dragged.beingDragged);
  EXPECT_FALSE(dragged.draggable);
}

// A merge is paid by the new level; the result keeps standing after the clean-ups.
TEST(MonsterMerge, BonusGrowsByThreePointTwoPerLevel) {
  // The loop ends one below the top of the ladder, since two monsters of the top level do not
  // merge.
  for (int level = 1; level < playground_test::kLadderLength; ++level) {
    FieldScene scene;
    // The save lists a level for each of the sixteen platforms, 0 for an empty one, followed by
    // the highest level reached.
    scene.StoreSave({level, level, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, level);
    scene.Open();
    const double goldBefore = scene.values->gold;
    scene.Drag(0, 1);
    EXPECT_EQ(scene.values->gold - goldBefore, MergeBonus(level + 1)) << "merging level " << level;
    EXPECT_EQ(scene.MonsterOn(1)->level, level + 1);
    // Thirty frames are half a second, well past the clean-ups.
    scene.Run(30);
    EXPECT_EQ(scene.MonsterOn(1)->level, level + 1);
    EXPECT_EQ(scene.PlatformObject(1).childCount(), 1);
  }
}

TEST(MonsterMerge, IntoAnUnlockedLevelOpensNoRevealAndLeavesTheFlag) {
  FieldScene scene;
  // The highest level is already 3, so the level 2 made here is nothing new, though its bonus is
  // still paid.
  scene.StoreSave({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3);
  scene.Open();
  const double goldBefore = scene.values->gold;
  scene.Drag(0, 1);
  EXPECT_EQ(scene.values->gold - goldBefore, 52);
  EXPECT_EQ(scene.collections->highestMonsterLevel, 3);
  EXPECT_FALSE(scene.revealPanel->activeSelf());
  EXPECT_FALSE(scene.world.settings().HasKey("firstmergecomplete"));
  EXPECT_TRUE(scene.guideMessage->activeSelf());
}

TEST(MonsterMerge, ALaterNewLevelKeepsAGuideThatWasShownAgain) {
  FieldScene scene;
  // With the flag stored before the scene opens, this merge is not the first one even though it
  // reaches a new level.
  scene.world.settings().SetInt("firstmergecomplete", 1);
  scene.Open();
  scene.Drag(4, 7);
  EXPECT_EQ(scene.collections->highestMonsterLevel, 2);
  EXPECT_TRUE(scene.guideMessage->activeSelf()) << "only an unrecorded first merge hides it";
  EXPECT_EQ(scene.world.settings().GetInt("firstmergecomplete"), 1);
}

TEST(MonsterMerge, TheSaveListsTheLevelsStandingAfterAMerge) {
  FieldScene scene;
  scene.Open();
  scene.Drag(4, 7);
  // The record is built from the live field. Platform 4 is empty after the merge, 7 holds the new
  // level 2 and 9 its untouched level 1.
  const GameData record(*scene.values, scene.collections, scene.spawner);
  std::vector<int> expected(16, 0);
  expected[7] = 2;
  expected[9] = 1;
  EXPECT_EQ(record.monstersOnField, expected);
  EXPECT_EQ(record.highestMonsterLevel, 2);
}

// --- the release decision ------------------------------------------------------------

// The field of every release case: level 1 on platforms 0, 1 and 3 (3 is in an
// auto-merge), level 2 on platform 2; the monster on platform 0 is dragged.
const std::vector<int> kReleaseField{1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int kOffTheField = -1;

// One release of the monster from platform 0, with everything expected of it afterwards.
struct ReleaseCase {
  const char* name;
  int target;              // a platform, or kOffTheField
  engine::Vector3 offset;  // from the target platform's centre
  int endsOn;              // platform the dragged monster stands on afterwards
  int endLevel;
  int otherEndsOn;  // where the target's monster stands afterwards; -1: absorbed
  std::vector<int> occupied;
  // Smoke puffs seen right after the release.
  int puffs;
  std::vector<std::string> sounds;
  double bonus;
};

class ReleaseDecision : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseDecision, FollowsTheTable) {
  const ReleaseCase& c = GetParam();
  FieldScene scene;
  scene.StoreSave(kReleaseField, 2);
  scene.Open();
  // Switched off after opening, when the monster exists, to put it in the state of one taking part
  // in an auto-merge.
  scene.MonsterOn(3)->interactable = false;
  Monster& dragged = *scene.MonsterOn(0);
  // This is null for an empty platform and off the field, and it is the dragged monster itself
  // when the target is its own platform. The checks on the other monster are skipped in all these
  // cases.
  Monster* other = c.target == kOffTheField ? nullptr : scene.MonsterOn(c.target);
  // After a merge the plain pointer may no longer be used, so this Ref is what tells whether the
  // other monster still exists.
  const engine::Ref<Monster> otherRef = other;
  const double goldBefore = scene.values->gold;
  const auto soundsBefore = scene.SoundsPlayed().size();

  const engine::Vector3 to =
      c.target == kOffTheField ? engine::Vector3{-30, 0, -30} : PlatformPosition(c.target) + c.offset;
  scene.Drag(0, to);

  EXPECT_EQ(dragged.gameObject().parent(), &scene.PlatformObject(c.endsOn));
  EXPECT_TRUE(NearlyEqual(dragged.transform().position(), PlatformPosition(c.endsOn)));
  EXPECT_EQ(dragged.level, c.endLevel);
  if (other && other != &dragged) {
    // A merge is marked by a negative platform, as the absorbed monster stands nowhere.
    if (c.otherEndsOn < 0) {
      EXPECT_FALSE(otherRef) << "absorbed";
    } else {
      ASSERT_TRUE(otherRef);
      EXPECT_EQ(other->gameObject().parent(), &scene.PlatformObject(c.otherEndsOn));
      EXPECT_TRUE(NearlyEqual(other->transform().position(), PlatformPosition(c.otherEndsOn)));
    }
  }
  EXPECT_EQ(scene.Occupied(), c.occupied);
  // The occupied platforms and those that really have a child must agree, or a later drop would
  // judge a platform wrongly.
  EXPECT_EQ(scene.Occupied(), scene.PlatformsWithAChild());
  EXPECT_EQ(scene.CountNamed("Smoke"), c.puffs);
  const auto sounds = scene.SoundsPlayed();
  EXPECT_EQ(std::vector<std::string>(sounds.begin() + soundsBefore, sounds.end()), c.sounds);
  EXPECT_EQ(scene.values->gold - goldBefore, c.bonus);

  // The clean-ups 0.2 s later leave every case as it is.
  scene.Run(20);
  EXPECT_TRUE(NearlyEqual(dragged.transform().position(), PlatformPosition(c.endsOn)));
}

// For example, SameLevelMerges drops level 1 from platform 0 on level 1 at platform 1: level 2
// stands on 1, platform 0 is empty, 52 gold is paid and no puff appears. OtherLevelSwaps keeps
// both monsters and exchanges their platforms. OwnPlatformSnapsBack lets go 0.6 and 0.4 off the
// centre and still ends exactly on it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReleaseDecision,
    ::testing::Values(ReleaseCase{"EmptyPlatformMoves", 5, {}, 5, 1, 0, {1, 2, 3, 5}, 1, {kMoveClip}, 0},
                      ReleaseCase{"OwnPlatformSnapsBack", 0, {0.6f, 0, 0.4f}, 0, 1, 0, {0, 1, 2, 3}, 1, {kMoveClip}, 0},
                      ReleaseCase{"SameLevelMerges", 1, {}, 1, 2, -1, {1, 2, 3}, 0, {kMergeSuccessClip}, 52},
                      ReleaseCase{"OtherLevelSwaps", 2, {}, 2, 1, 0, {0, 1, 2, 3}, 1, {kMergeFailClip}, 0},
                      ReleaseCase{"TargetInAnAutoMergeSendsBack", 3, {}, 0, 1, 3, {0, 1, 2, 3}, 0, {}, 0},
                      ReleaseCase{"OffTheFieldSendsBackWithAPuff", kOffTheField, {}, 0, 1, 0, {0, 1, 2, 3}, 1, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// There is no record above the top level, so equal levels are not enough to merge here. Unlike a
// drop off the field, this return plays the fail sound and makes no puff.
TEST(MonsterRelease, TwoTopLevelMonstersDoNotMergeAndTheDraggedOneGoesBack) {
  constexpr int top = playground_test::kLadderLength;
  FieldScene scene;
  scene.StoreSave({top, top, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, top);
  scene.Open();
  Monster& dragged = *scene.MonsterOn(0);
  const engine::Ref<Monster> other = scene.MonsterOn(1);
  const double goldBefore = scene.values->gold;
  const auto soundsBefore = scene.SoundsPlayed().size();

  scene.Drag(0, 1);

  EXPECT_EQ(dragged.gameObject().parent(), &scene.PlatformObject(0));
  EXPECT_TRUE(NearlyEqual(dragged.transform().position(), PlatformPosition(0)));
  ASSERT_TRUE(other) << "nothing was absorbed";
  EXPECT_EQ(other->gameObject().parent(), &scene.PlatformObject(1));
  EXPECT_EQ(dragged.level, top);
  EXPECT_EQ(other->level, top);
  EXPECT_EQ(scene.values->gold, goldBefore);
  EXPECT_EQ(scene.Occupied(), (std::vector<int>{0, 1}));
  EXPECT_EQ(scene.CountNamed("Smoke"), 0);
  EXPECT_EQ(scene.CountNamed("MergeVfx"), 0);
  const auto sounds = scene.SoundsPlayed();
  EXPECT_EQ(std::vector<std::string>(sounds.begin() + soundsBefore, sounds.end()),
            std::vector<std::string>{kMergeFailClip});
}

TEST(MonsterDrag, FollowsThePointerAndMarksMergeAndSwapTargets) {
  FieldScene scene;
  scene.StoreSave(kReleaseField, 2);
  scene.Open();
  scene.MonsterOn(3)->interactable = false;
  Monster& dragged = *scene.MonsterOn(0);
  // Child 0 of a monster is its merge marker and child 1 its swap marker.
  auto marker = [&](int platform, int child) {
    return scene.MonsterOn(platform)->gameObject().GetChild(child)->activeSelf();
  };

  const engine::Vector2 start = scene.ScreenPoint(dragged.transform().position());
  const engine::Vector2 overSwap = scene.ScreenPoint(PlatformPosition(2));
  scene.PressAt(start);
  scene.HoldTowards(start, overSwap);
  // A held monster rides half a unit above the field, so over platform 2 it is at that platform's
  // position raised by 0.5.
  const engine::Vector3 liftedOverTarget = PlatformPosition(2) + engine::Vector3{0, 0.5f, 0};
  EXPECT_TRUE(NearlyEqual(dragged.transform().position(), liftedOverTarget));
  // The pointer is over platform 2, yet the marker on platform 1 is lit: merge markers show all
  // possible partners, while a swap marker depends on where the pointer is.
  EXPECT_TRUE(marker(1, 0)) << "same level, interactable";
  EXPECT_FALSE(marker(3, 0)) << "in an auto-merge";
  EXPECT_FALSE(marker(2, 0)) << "another level";
  EXPECT_FALSE(dragged.gameObject().GetChild(0)->activeSelf()) << "never itself";
  EXPECT_TRUE(marker(2, 1)) << "the other level under the pointer";

  const engine::Vector2 overEmpty = scene.ScreenPoint(PlatformPosition(6));
  scene.HoldTowards(overSwap, overEmpty, 2);
  EXPECT_FALSE(marker(2, 1)) << "the swap marker follows the pointer";
  EXPECT_TRUE(marker(1, 0)) << "merge markers stay until the release";

  scene.ReleaseAt(overEmpty);
  // The release has to clear both markers on every monster, the dragged one included.
  for (Monster* monster : scene.Monsters()) {
    EXPECT_FALSE(monster->gameObject().GetChild(0)->activeSelf());
    EXPECT_FALSE(monster->gameObject().GetChild(1)->activeSelf());
  }
}

TEST(MonsterDrag, APressOnAButtonOverAMonsterStartsNoDrag) {
  FieldScene scene;
  scene.Open();
  Monster& monster = *scene.MonsterOn(4);
  const engine::Vector2 start = scene.ScreenPoint(monster.transform().position());
  engine::GameObject& buttonObject = scene.world.CreateObject("Button", scene.canvas);
  auto& rect = buttonObject.AddComponent<engine::RectTransform>();
  // With anchors and pivot in the lower left corner, the position is that of the button's own
  // corner. Moving it back by 40 centres the 80 pixel button on the press.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.anchoredPosition = start - engine::Vector2{40, 40};
  rect.sizeDelta = {80, 80};
  buttonObject.AddComponent<engine::Image>();
  buttonObject.AddComponent<engine::Button>();

  const engine::Vector2 end = scene.ScreenPoint(PlatformPosition(0));
  scene.PressAt(start);
  // This shows that the press does hit the monster, so it is the button that keeps the drag from
  // starting.
  EXPECT_TRUE(monster.mouseOver) << "the monster is under the press as well";
  scene.HoldTowards(start, end);
  EXPECT_FALSE(monster.beingDragged);
  EXPECT_TRUE(NearlyEqual(monster.transform().position(), PlatformPosition(4)));
  scene.ReleaseAt(end);
  EXPECT_EQ(monster.gameObject().parent(), &scene.PlatformObject(4));
  EXPECT_EQ(scene.Occupied(), (std::vector<int>{4, 7, 9}));
}

TEST(MonsterDrag, NothingMovesWhileTheGlobalDragPermissionIsOff) {
  FieldScene scene;
  scene.Open();
  // Permission is taken away after the scene has opened, so the monster is otherwise ready to be
  // dragged.
  scene.values->draggable = false;
  Monster& monster = *scene.MonsterOn(4);
  scene.Drag(4, 0);
  EXPECT_EQ(monster.gameObject().parent(), &scene.PlatformObject(4));
  EXPECT_EQ(scene.Occupied(), (std::vector<int>{4, 7, 9}));
}

// --- clean-up routines -----------------------------------------------------------------

TEST(MonsterCleanUp, AMonsterLeftBetweenPlatformsReturnsAfterTheNextRelease) {
  FieldScene scene;
  scene.Open();
  Monster& stray = *scene.MonsterOn(4);
  scene.Drag(4, 0);  // its drag began on platform 4
  scene.Run(20);     // past the clean-up of that release
  // The monster now belongs to platform 0 but still remembers platform 4, and that remembered
  // position is where the clean-up will send it.
  ASSERT_EQ(stray.positionBeforeDrag, PlatformPosition(4));
  stray.transform().SetPosition({1, 0, 1});  // as an interrupted auto-merge leaves it
  Monster& resting = *scene.MonsterOn(7);

  const engine::Vector2 nowhere{10, 10};
  // Nothing is picked up at this point of the screen; a release alone is enough to start the
  // clean-up.
  scene.PressAt(nowhere);
  scene.ReleaseAt(nowhere);
  scene.Run(10);  // 0.17 s after the release
  EXPECT_EQ(stray.transform().position(), (engine::Vector3{1, 0, 1}));
  // Ten frames are about 0.17 seconds and thirteen about 0.22, so the return at 0.2 falls between
  // the two checks.
  scene.Run(3);
  EXPECT_EQ(stray.transform().position(), PlatformPosition(4));
  EXPECT_TRUE(NearlyEqual(resting.transform().position(), PlatformPosition(7))) << "a monster on a platform stays";
}

TEST(MonsterCleanUp, ASurplusModelGoesAfterASwap) {
  FieldScene scene;
  // The levels differ, so the release is a swap and the dragged monster keeps its own model.
  scene.StoreSave({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2);
  scene.Open();
  Monster& dragged = *scene.MonsterOn(0);
  // A second model, as an auto-merge leaves on the monster it made.
  engine::GameObject& newer = scene.world.CreateObject("Newer model", &dragged.gameObject());
  // Two markers, the monster's own model and the added one make four children.
  ASSERT_EQ(dragged.gameObject().childCount(), 4);
  const engine::Ref<engine::GameObject> older = dragged.gameObject().GetChild(2);

  scene.Drag(0, 1);
  // Both models are still there right after the release, as the surplus one goes with the delayed
  // clean-up.
  EXPECT_EQ(dragged.gameObject().childCount(), 4);
  scene.Run(13);
  EXPECT_FALSE(older) << "the older model goes";
  ASSERT_EQ(dragged.gameObject().childCount(), 3);
  // Once the older model at index 2 is gone, the newer one moves into its place, where the other
  // tests expect the model.
  EXPECT_EQ(dragged.gameObject().GetChild(2), &newer);
}

}  // namespace

namespace {

// A tap shorter than a frame casts anew, so it never replays the monster's last drag.
TEST(MonsterTap, AQuickTapLeavesTheMonsterWhereItIs) {
  FieldScene scene;
  scene.Open();
  scene.Drag(4, 5);  // this monster's last cast is platform 5
  // The monster from 9 merges into the one on 7, which gives two different levels for the swap in
  // the next step.
  scene.Drag(9, 7);  // a level-2 monster on 7
  scene.Drag(7, 5);  // swapped: level 2 on 5, our level-1 monster on 7
  Monster* tapped = scene.MonsterOn(7);
  ASSERT_NE(tapped, nullptr);
  ASSERT_EQ(tapped->level, 1);
  const engine::Vector2 onMonster = scene.ScreenPoint(tapped->transform().position());
  // The pointer rests on the monster for one frame first, so the tap starts from an ordinary
  // hover.
  scene.world.input().MovePointer(onMonster);
  scene.Run(1);
  // Press and release come with no frame between them, so no held frame can renew the cast before
  // the release is handled.
  scene.world.input().PressPointer(onMonster);
  scene.world.input().ReleasePointer(onMonster);
  scene.Run(15);
  // A release that used the old cast would aim at platform 5 and swap the two monsters. Both
  // staying put shows that the tap was judged by its own position.
  EXPECT_EQ(scene.MonsterOn(7), tapped);
  ASSERT_NE(scene.MonsterOn(5), nullptr);
  EXPECT_EQ(scene.MonsterOn(5)->level, 2);
}

}  // namespace
