/*
 * Steps the playground scene through fixed 1/60-second frames and checks how the auto-merge
 * component picks a pair, slides one monster onto the other and merges them, and how its two boost
 * timers count down on their badges. A test opens the scene with some merge seconds, then steers
 * it through the timers, the pointer, the draggable flag or the canvas, and reads back platforms,
 * monsters and badge texts. A saved field has to be stored before opening, because opening already
 * runs the frames that restore it. The time formatter is checked without a scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "field_scene.h"
#include "game/core/float_formula.h"
#include "game/playground/auto_merge.h"
#include "tests/game/core/recording_rewarded_videos.h"

namespace {

using playground_test::FieldScene;
using playground_test::kStep;
using playground_test::Named;
using playground_test::NearlyEqual;
using playground_test::PlatformPosition;

// The field with the auto-merge component and its two badges beside it.
struct AutoMergeScene : FieldScene {
  // Open() comes first because it creates the spawner and the canvas used here. It also steps two
  // frames, so the component gets its first frame only from the next Run, with every field already
  // set.
  void OpenWithAutoMerge(float mergeSeconds) {
    Open();
    engine::GameObject& object = world.CreateObject("AutoMerge");
    autoMerge = &object.AddComponent<AutoMerge>();
    autoMerge->spawner = spawner;
    autoMerge->monsterTemplates = spawner->monster;
    autoMerge->vfx_Merge = Named("AutoMergeVfx");
    autoMerge->UIPlayground = canvas;
    autoMerge->mergeText = &Badge("MergeBadge");
    autoMerge->speedText = &Badge("SpeedBadge");
    autoMerge->mergeTimer = mergeSeconds;
  }

  // The text sits on a child of the badge object, so a test reads a badge's visibility from the
  // text's parent.
  engine::Text& Badge(const std::string& name) {
    engine::GameObject& badge = world.CreateObject(name, canvas);
    return world.CreateObject(name + "Text", &badge).AddComponent<engine::Text>();
  }

  // Levels standing on the 16 platforms, 0 where none stands.
  std::vector<int> Levels() {
    std::vector<int> levels;
    for (int i = 0; i < MonsterSpawner::kPlatformCount; ++i) {
      levels.push_back(spawner->GetMonsterLevel(i));
    }
    return levels;
  }

  // Rounds to the nearest frame, so that a float quotient just under a whole number does not lose
  // one: 0.8 s is 48 frames.
  void RunSeconds(float seconds) { Run(static_cast<int>(std::lround(seconds / kStep))); }

  AutoMerge* autoMerge = nullptr;
};

// A saved field: level by platform, 0 empty.
std::vector<int> FieldWith(std::initializer_list<std::pair<int, int>> placed) {
  std::vector<int> field(MonsterSpawner::kPlatformCount, 0);
  // Platforms must lie below kPlatformCount, as the index is not checked; for a platform listed
  // twice the later level wins.
  for (auto [platform, level] : placed) field[static_cast<size_t>(platform)] = level;
  return field;
}

TEST(AutoMerge, WithNoBoostTimeNoPairIsEverChosen) {
  AutoMergeScene scene;
  scene.OpenWithAutoMerge(0);
  const auto before = scene.Levels();
  scene.RunSeconds(3.5f);
  EXPECT_TRUE(scene.autoMerge->reachDestination);
  EXPECT_FALSE(scene.autoMerge->platform1);
  EXPECT_EQ(scene.Levels(), before);
}

TEST(AutoMerge, WithBoostTimeAPairIsChosenWithinASecondSlidesAndMergesPaidByTheOldLevel) {
  AutoMergeScene scene;
  scene.OpenWithAutoMerge(30);
  const double goldBefore = scene.values->gold;
  // Single steps stop the loop on the very frame a pair appears, and the one-second limit ends it
  // if none does.
  const double opened = scene.world.clock().time();
  while (!scene.autoMerge->platform1 && scene.world.clock().time() - opened < 1) scene.Run(1);
  ASSERT_TRUE(scene.autoMerge->platform1);
  // The first platform in list order with a partner keeps its monster; its first
  // partner slides over.
  EXPECT_EQ(scene.autoMerge->platform1->index, 4);
  EXPECT_EQ(scene.autoMerge->platform2->index, 7);

  // Platforms 4 and 7 are 6 units apart, which takes 0.75 s at eight units a second; 48 frames
  // leave a small margin.
  scene.RunSeconds(0.8f);  // well before the first gold tick
  const auto levels = scene.Levels();
  EXPECT_EQ(levels[4], 2);
  EXPECT_EQ(levels[7], 0);
  EXPECT_EQ(levels[9], 1);
  EXPECT_EQ(scene.Occupied(), (std::vector<int>{4, 9}));
  // Two level-1 monsters pay the bonus of level 1: 52 / 3.2.
  EXPECT_EQ(scene.values->gold - goldBefore, FloatPowerTimes(3.2f, 1 - 2, 52));
  EXPECT_EQ(scene.collections->highestMonsterLevel, 2);
  EXPECT_TRUE(scene.revealPanel->activeSelf());
  EXPECT_EQ(scene.CountNamed("AutoMergeVfx"), 1);
  EXPECT_TRUE(scene.MonsterOn(4)->interactable);
}

TEST(AutoMerge, TheSlideMovesAtEightUnitsASecondAndLocksThePair) {
  AutoMergeScene scene;
  scene.OpenWithAutoMerge(30);
  scene.Run(2);  // start-up, then the first pairing
  ASSERT_FALSE(scene.autoMerge->reachDestination);
  Monster* sliding = scene.MonsterOn(7);
  Monster* staying = scene.MonsterOn(4);
  const engine::Vector3 from = sliding->transform().position();
  scene.Run(3);
  const float moved = engine::Vector3::Distance(from, sliding->transform().position());
  // Three frames at eight units a second come to 0.4 units.
  EXPECT_NEAR(moved, 3 * kStep * AutoMerge::kSlideSpeed, 1e-4f);
  EXPECT_FALSE(sliding->interactable);
  EXPECT_FALSE(staying->interactable);
  // The marker is child 0 because the monster template creates it before the swap marker.
  EXPECT_TRUE(staying->gameObject().GetChild(0)->activeSelf()) << "the merge marker shows";
}

TEST(AutoMerge, APairInMotionCannotBeDraggedNorDroppedOnto) {
  AutoMergeScene scene;
  scene.OpenWithAutoMerge(30);
  scene.Run(3);
  ASSERT_FALSE(scene.autoMerge->reachDestination);
  // Drop the third monster onto the staying one: it goes back.
  scene.Drag(9, 4);
  // Both monsters are level 1, so their levels alone would allow the merge; the lock has to refuse
  // it.
  EXPECT_EQ(scene.spawner->GetMonsterLevel(9), 1);
  // Try to carry the staying one off to an empty platform: it does not move.
  Monster* staying = scene.MonsterOn(4);
  // A drag takes six frames: one press, four held, one release. Both drags therefore end 15 frames
  // in, about 0.25 s, well inside the 0.75 s slide.
  scene.Drag(4, 0);
  ASSERT_FALSE(scene.autoMerge->reachDestination) << "still sliding";
  EXPECT_EQ(scene.MonsterOn(4), staying);
  EXPECT_EQ(scene.MonsterOn(0), nullptr);
  EXPECT_FALSE(staying->beingDragged);
  scene.RunSeconds(1);
  EXPECT_EQ(scene.Levels()[4], 2) << "the auto-merge went on";
  EXPECT_EQ(scene.Levels()[9], 1);
}

TEST(AutoMerge, AMonsterBeingDraggedIsNeverChosen) {
  AutoMergeScene scene;
  // Without boost time nothing can be paired before the pointer has picked the monster up.
  scene.OpenWithAutoMerge(0);
  scene.Run(1);
  // Hold the monster of platform 4 in the air while the boost starts.
  const engine::Vector2 start = scene.ScreenPoint(scene.MonsterOn(4)->transform().position());
  scene.PressAt(start);
  // The pointer is not released afterwards, so the monster stays in the air through the pairing
  // below.
  scene.HoldTowards(start, start + engine::Vector2{5, 5}, 2);
  ASSERT_TRUE(scene.MonsterOn(4)->beingDragged);
  scene.autoMerge->mergeTimer = 30;
  scene.RunSeconds(1.05f);
  ASSERT_TRUE(scene.autoMerge->platform1);
  EXPECT_EQ(scene.autoMerge->platform1->index, 7);
  EXPECT_EQ(scene.autoMerge->platform2->index, 9);
}

TEST(AutoMerge, TwoTopLevelMonstersAreNeverPairedAndNothingIsDestroyed) {
  AutoMergeScene scene;
  const int top = playground_test::kLadderLength;
  // The top level is the last one in the catalogue, so there is no ally for such a pair to become.
  scene.StoreSave(FieldWith({{2, top}, {5, top}, {11, top}}), top);
  scene.OpenWithAutoMerge(30);
  const auto before = scene.Levels();
  scene.RunSeconds(3.5f);
  EXPECT_FALSE(scene.autoMerge->platform1);
  EXPECT_EQ(scene.Levels(), before);
}

TEST(AutoMerge, TopLevelMonstersAreSkippedButALowerPairStillMerges) {
  AutoMergeScene scene;
  const int top = playground_test::kLadderLength;
  // The top pair stands on the lowest platforms, so the search has to pass over it to reach 6 and
  // 8.
  scene.StoreSave(FieldWith({{0, top}, {1, top}, {6, 2}, {8, 2}}), top);
  scene.OpenWithAutoMerge(30);
  scene.RunSeconds(1.5f);
  const auto levels = scene.Levels();
  EXPECT_EQ(levels[0], top);
  EXPECT_EQ(levels[1], top);
  EXPECT_EQ(levels[6], 3);
  EXPECT_EQ(levels[8], 0);
}

TEST(AutoMerge, ABrokenPairIsDroppedAndTheMonsterLeftBehindCanBeDraggedAgain) {
  AutoMergeScene scene;
  scene.OpenWithAutoMerge(30);
  scene.Run(3);
  Monster* staying = scene.MonsterOn(4);
  ASSERT_FALSE(staying->interactable);
  // Removes the sliding monster halfway, leaving its partner locked with its marker on until the
  // component lets go.
  scene.world.Destroy(scene.MonsterOn(7)->gameObject());
  scene.Run(2);
  EXPECT_TRUE(scene.autoMerge->reachDestination);
  EXPECT_TRUE(staying->interactable);
  EXPECT_FALSE(staying->gameObject().GetChild(0)->activeSelf());
  EXPECT_EQ(scene.Levels()[4], 1);
}

TEST(AutoMerge, TheMergedMonsterCarriesTwoModelsUntilItsNextDrop) {
  AutoMergeScene scene;
  scene.OpenWithAutoMerge(30);
  scene.RunSeconds(1.5f);
  Monster* merged = scene.MonsterOn(4);
  ASSERT_EQ(merged->level, 2);
  EXPECT_EQ(merged->gameObject().childCount(), 4) << "two markers and two models";
  EXPECT_EQ(merged->gameObject().GetChild(2)->name(), "Model 2");
  EXPECT_EQ(merged->gameObject().GetChild(3)->name(), "Model 2");
  // Ends the boost so that no new pairing interferes with the drag.
  scene.autoMerge->mergeTimer = 0;
  scene.Drag(4, 9);  // onto a monster of another level: a swap
  scene.RunSeconds(0.5f);
  // Two markers and a single model: the drop cleared the extra one.
  EXPECT_EQ(scene.MonsterOn(9)->gameObject().childCount(), 3);
}

TEST(BoostTimers, TickOnlyWhileThePlaygroundIsShownAndDraggingIsAllowed) {
  AutoMergeScene scene;
  scene.OpenWithAutoMerge(10);
  scene.autoMerge->speedTimer = 10;
  scene.RunSeconds(1);
  // The tolerance of 0.05 s allows for three frames.
  EXPECT_NEAR(scene.autoMerge->speedTimer, 9, 0.05f);
  scene.values->draggable = false;
  scene.RunSeconds(1);
  EXPECT_NEAR(scene.autoMerge->speedTimer, 9, 0.05f);
  scene.values->draggable = true;
  scene.canvas->SetActive(false);
  scene.RunSeconds(1);
  EXPECT_NEAR(scene.autoMerge->speedTimer, 9, 0.05f);
  scene.canvas->SetActive(true);
  // About 9 s are left, so ten seconds run past the end and would show a negative rest.
  scene.RunSeconds(10);
  EXPECT_EQ(scene.autoMerge->speedTimer, 0) << "clamped at zero";
}

TEST(BoostTimers, TheBadgesShowTheCountdownAndHideAtZero) {
  AutoMergeScene scene;
  scene.OpenWithAutoMerge(0);
  // Two frames take off about 0.03 s; the half second keeps the whole seconds at 75, hence 01:15.
  scene.autoMerge->speedTimer = 75.5f;
  scene.Run(2);
  EXPECT_FALSE(scene.autoMerge->mergeText->gameObject().parent()->activeSelf());
  EXPECT_TRUE(scene.autoMerge->speedText->gameObject().parent()->activeSelf());
  EXPECT_EQ(scene.autoMerge->speedText->text, "01:15");
}

TEST(BoostTimers, ABadgeThatStoodStillShowsTheNextGrantAndItsCountdown) {
  AutoMergeScene scene;
  scene.OpenWithAutoMerge(0);
  scene.values->draggable = false;  // the timers stand still
  scene.Run(3);
  EXPECT_EQ(scene.autoMerge->speedText->text, "00:00");
  // The timer is frozen, so the text must follow the new value itself and not a tick.
  scene.autoMerge->speedTimer = 125.5f;
  scene.Run(1);
  EXPECT_EQ(scene.autoMerge->speedText->text, "02:05");
  scene.values->draggable = true;
  scene.RunSeconds(1);
  EXPECT_EQ(scene.autoMerge->speedText->text, "02:04");
  // The timer stays frozen at about 124.5 s, so rewriting the text only when the timer changes
  // would leave this in place.
  scene.autoMerge->speedText->text = "written elsewhere";
  scene.values->draggable = false;
  scene.Run(1);
  EXPECT_EQ(scene.autoMerge->speedText->text, "02:04") << "the badge shows its timer again";
}

struct TimeCase {
  float seconds;
  const char* text;
};

class FormatTime : public testing::TestWithParam<TimeCase> {};

TEST_P(FormatTime, GivesWholeMinutesAndSeconds) {
  EXPECT_EQ(AutoMerge::FormatTime(GetParam().seconds), GetParam().text);
}

// Fractions are cut, not rounded: 59.9 stays 00:59 and does not become 01:00.
INSTANTIATE_TEST_SUITE_P(Values, FormatTime,
                         testing::Values(TimeCase{59.9f, "00:59"}, TimeCase{0, "00:00"}, TimeCase{30, "00:30"},
                                         TimeCase{75, "01:15"}, TimeCase{600, "10:00"}, TimeCase{3599.5f, "59:59"}));

}  // namespace
