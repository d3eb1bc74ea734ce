#include "game/playground/first_merge_hand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/ui/rect_transform.h"
#include "field_scene.h"

namespace {

using playground_test::FieldScene;
using playground_test::PlatformPosition;

// A new game's field (level-1 monsters on platforms 4, 7 and 9) with the guide's hand on
// the HUD: the component's object, and the figure it moves as its first child.
struct HandScene : FieldScene {
  HandScene() {
    Open();
    engine::GameObject& holder = world.CreateObject("Hand", canvas);
    holder.AddComponent<engine::RectTransform>();
    hand = &holder.AddComponent<FirstMergeHand>();
    figure = &world.CreateObject("Figure", &holder);
    figure->AddComponent<engine::RectTransform>().sizeDelta = {60, 80};
    figure->SetActive(false);
  }

  // Where the hand should point at the monster on a platform: its body, 0.35 up.
  engine::Vector2 PointAt(int platform) {
    return ScreenPoint(PlatformPosition(platform) + engine::Vector3{0, 0.35f, 0});
  }
  engine::Vector2 FigureAt() { return figure->GetComponent<engine::RectTransform>()->screenPosition(); }
  void RunSeconds(float seconds) { Run(static_cast<int>(std::lround(seconds / playground_test::kStep))); }

  FirstMergeHand* hand = nullptr;
  engine::GameObject* figure = nullptr;
};

void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.5f);
  EXPECT_NEAR(actual.y, expected.y, 0.5f);
}

TEST(FirstMergeHand, ShowsTheDragFromOneMonsterToAnotherOfItsLevelOverAndOver) {
  HandScene scene;
  const std::optional<FirstMergeHand::Pair> pair = scene.hand->PickPair();
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->from, 4);
  EXPECT_EQ(pair->to, 7);

  scene.Run(1);
  ASSERT_TRUE(scene.figure->activeSelf());
  ExpectNear(scene.FigureAt(), scene.PointAt(4));
  scene.RunSeconds(0.9f);  // the press, then half of the glide
  EXPECT_GT(scene.FigureAt().x, scene.PointAt(4).x + 1);
  EXPECT_LT(scene.FigureAt().x, scene.PointAt(7).x - 1);
  scene.RunSeconds(0.65f);  // letting go over the other monster
  EXPECT_TRUE(scene.figure->activeSelf());
  ExpectNear(scene.FigureAt(), scene.PointAt(7));
  scene.RunSeconds(0.5f);  // the pause between two showings
  EXPECT_FALSE(scene.figure->activeSelf());
  scene.RunSeconds(0.4f);  // and again from the start
  EXPECT_TRUE(scene.figure->activeSelf());
  ExpectNear(scene.FigureAt(), scene.PointAt(4));
}

TEST(FirstMergeHand, StepsAsideWhileTheFieldIsBlockedWhileThePlayerDragsAndWithoutAPair) {
  HandScene scene;
  scene.Run(1);
  ASSERT_TRUE(scene.figure->activeSelf());
  scene.values->draggable = false;  // a popup is open
  scene.Run(1);
  EXPECT_FALSE(scene.figure->activeSelf());
  scene.values->draggable = true;
  scene.Run(1);
  EXPECT_TRUE(scene.figure->activeSelf());

  // Level 2 on platform 7 and level 1 on platform 9: nothing left to merge.
  const engine::Vector2 start = scene.ScreenPoint(PlatformPosition(4));
  scene.PressAt(start);
  scene.HoldTowards(start, scene.ScreenPoint(PlatformPosition(7)));
  EXPECT_FALSE(scene.figure->activeSelf()) << "the player's own drag";
  scene.ReleaseAt(scene.ScreenPoint(PlatformPosition(7)));
  ASSERT_EQ(scene.MonsterOn(7)->level, 2);
  EXPECT_FALSE(scene.hand->PickPair());
  scene.Run(1);
  EXPECT_FALSE(scene.figure->activeSelf());
}

// The hand's points are worked out again only when what they stand on changes: each
// such change made while the hand holds still (its press) moves the figure at once.
TEST(FirstMergeHand, FollowsAPlatformOrACameraMovedWhileItHoldsStill) {
  struct Case {
    const char* what;
    std::function<void(HandScene&)> change;
  };
  const Case cases[] = {
      {"the platform moved",
       [](HandScene& scene) { scene.PlatformObject(4).transform().SetPosition(PlatformPosition(5)); }},
      {"the camera moved",
       [](HandScene& scene) {
         engine::Transform& camera = engine::Camera::Main(scene.world)->transform();
         camera.SetPosition(camera.position() + engine::Vector3{1, 0, 0});
       }},
      {"the camera's lens widened", [](HandScene& scene) { engine::Camera::Main(scene.world)->fieldOfView += 10; }},
      {"the screen resized", [](HandScene& scene) { scene.world.screen().width += 200; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HandScene scene;
    scene.Run(2);
    ASSERT_TRUE(scene.figure->activeSelf());
    const engine::Vector2 before = scene.FigureAt();
    ExpectNear(before, scene.PointAt(4));
    c.change(scene);
    const engine::Vector2 expected =
        scene.ScreenPoint(scene.PlatformObject(4).transform().position() + engine::Vector3{0, 0.35f, 0});
    ASSERT_GT(std::fabs(expected.x - before.x) + std::fabs(expected.y - before.y), 2) << "the change must show";
    scene.Run(1);  // still in the press
    ExpectNear(scene.FigureAt(), expected);
  }
}

}  // namespace
