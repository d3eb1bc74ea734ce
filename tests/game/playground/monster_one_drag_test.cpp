#include <gtest/gtest.h>

#include <vector>

#include "field_scene.h"

// One drag at a time: a second press while a monster is held, a press on a monster in
// an auto-merge, and a drag cut off by a panel.

namespace {

using playground_test::FieldScene;
using playground_test::PlatformPosition;

constexpr engine::PointerId kFinger = 7;

TEST(MonsterOneDrag, ASecondPressWhileAMonsterIsHeldStartsNothing) {
  struct Case {
    const char* what;
    engine::PointerId second;  // the pointer of the second press
  };
  for (const Case& c : {Case{"a second press of the same pointer", engine::kMousePointer},
                        Case{"a finger beside the mouse", kFinger}}) {
    SCOPED_TRACE(c.what);
    FieldScene scene;
    scene.Open();
    Monster& held = *scene.MonsterOn(4);
    Monster& other = *scene.MonsterOn(9);
    const engine::Vector2 start = scene.ScreenPoint(held.transform().position());
    const engine::Vector2 empty = scene.ScreenPoint(PlatformPosition(0));
    scene.PressAt(start);
    scene.HoldTowards(start, empty);

    const engine::Vector2 onOther = scene.ScreenPoint(other.transform().position());
    EXPECT_FALSE(scene.world.input().PressPointer(onOther, c.second));
    scene.Run(3);
    EXPECT_FALSE(other.draggable);
    EXPECT_FALSE(other.beingDragged);
    EXPECT_TRUE(held.beingDragged) << "the first drag goes on";
    if (c.second != engine::kMousePointer) {
      // The finger that was refused neither steers nor ends the mouse's drag.
      scene.world.input().MovePointer(onOther, c.second);
      scene.world.input().ReleasePointer(onOther, c.second);
      scene.Run(1);
      EXPECT_TRUE(held.beingDragged);
      EXPECT_FALSE(other.beingDragged);
    }

    scene.ReleaseAt(empty);
    scene.Run(15);
    EXPECT_EQ(scene.MonsterOn(0), &held);
    EXPECT_EQ(scene.MonsterOn(9), &other);
    EXPECT_EQ(scene.Occupied(), (std::vector<int>{0, 7, 9}));
    EXPECT_EQ(scene.Monsters().size(), 3u);
  }
}

TEST(MonsterOneDrag, APressAfterTheReleaseStartsTheNextDrag) {
  FieldScene scene;
  scene.Open();
  Monster& second = *scene.MonsterOn(9);
  scene.Drag(4, 0);
  scene.Run(15);
  const engine::Vector2 start = scene.ScreenPoint(second.transform().position());
  scene.world.input().PressPointer(start, kFinger);
  scene.Run(1);
  EXPECT_TRUE(second.beingDragged) << "a finger may take the pointer once it is free";
  const engine::Vector2 end = scene.ScreenPoint(PlatformPosition(1));
  scene.world.input().MovePointer(end, kFinger);
  scene.Run(2);
  scene.world.input().ReleasePointer(end, kFinger);
  scene.Run(15);
  EXPECT_EQ(scene.MonsterOn(1), &second);
  EXPECT_EQ(scene.Occupied(), (std::vector<int>{0, 1, 7}));
}

TEST(MonsterOneDrag, APressOnAMonsterInAnAutoMergeStartsNoDrag) {
  FieldScene scene;
  scene.Open();
  Monster& merging = *scene.MonsterOn(4);
  scene.Run(1);
  merging.interactable = false;  // as an auto-merge marks the two monsters it takes
  const engine::Vector2 start = scene.ScreenPoint(merging.transform().position());
  scene.PressAt(start);
  scene.HoldTowards(start, scene.ScreenPoint(PlatformPosition(0)));
  EXPECT_FALSE(merging.draggable);
  EXPECT_FALSE(merging.beingDragged);
  scene.ReleaseAt(scene.ScreenPoint(PlatformPosition(0)));
  // Hand it back: a press that had armed it would now replay the drag.
  merging.interactable = true;
  scene.Run(15);
  EXPECT_EQ(scene.MonsterOn(4), &merging);
  EXPECT_EQ(scene.MonsterOn(0), nullptr);
  EXPECT_EQ(scene.Occupied(), (std::vector<int>{4, 7, 9}));
}

TEST(MonsterOneDrag, ADragCutOffByAPanelEndsWithItsReleaseAndBlocksNoLaterDrag) {
  FieldScene scene;
  scene.Open();
  Monster& cut = *scene.MonsterOn(4);
  Monster& next = *scene.MonsterOn(9);
  const engine::Vector2 start = scene.ScreenPoint(cut.transform().position());
  const engine::Vector2 overEmpty = scene.ScreenPoint(PlatformPosition(0));
  scene.PressAt(start);
  scene.HoldTowards(start, overEmpty);  // held above platform 0, not on it
  scene.values->draggable = false;      // a panel with the drag blocker opens
  scene.ReleaseAt(overEmpty);
  EXPECT_FALSE(cut.draggable);
  EXPECT_FALSE(cut.beingDragged);
  scene.Run(15);
  EXPECT_EQ(cut.transform().position(), PlatformPosition(4)) << "back where its drag began";
  EXPECT_EQ(scene.MonsterOn(0), nullptr) << "a drop while blocked moves nothing";
  scene.values->draggable = true;  // the panel closes

  scene.Drag(9, 1);
  scene.Run(15);
  EXPECT_EQ(scene.MonsterOn(1), &next);
  EXPECT_EQ(scene.MonsterOn(4), &cut);
  EXPECT_EQ(cut.transform().position(), PlatformPosition(4)) << "the cut drag does not come back";
  EXPECT_EQ(scene.Occupied(), (std::vector<int>{1, 4, 7}));
}

}  // namespace
