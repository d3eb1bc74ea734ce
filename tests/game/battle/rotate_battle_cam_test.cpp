#include "game/battle/rotate_battle_cam.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/playground_fixture.h"

namespace {

using core_test::kStep;

// The rig under a holder, its swipe area made after it so that a swipe set before a
// frame is the one the rig reads in that frame.
struct BattleRig {
  BattleRig() {
    playground.Build([](GameValues& values) { values.draggable = true; });
    engine::World& world = playground.world;
    world.BeginBuild();
    holder = &world.CreateObject("Battle");
    engine::GameObject& rigObject = world.CreateObject("Rig", holder);
    rigObject.transform().SetEulerAngles({0, 180, 0});
    rig = &rigObject.AddComponent<RotateBattleCam>();
    swipe = &world.CreateObject("SwipeArea").AddComponent<FixedTouchField>();
    rig->swipeArea = swipe;
    world.EndBuild();
  }

  engine::Vector3 Angles() const { return rig->transform().eulerAngles(); }

  core_test::Playground playground;
  engine::GameObject* holder = nullptr;
  RotateBattleCam* rig = nullptr;
  FixedTouchField* swipe = nullptr;
};

// Frames without a swipe leave a rig within its limits alone; whatever turns it (its
// own placement, its holder's, a swipe either way) is seen in the next frame.
TEST(RotateBattleCam, EveryFrameKeepsTheRigWithinItsLimitsAndTurnsItBySwipes) {
  struct Case {
    const char* what;
    std::function<void(BattleRig&)> change;
    engine::Vector3 expected;  // world angles after the frame
  };
  const Case cases[] = {
      {"the rig turned past the yaw limit",
       [](BattleRig& r) {
         r.rig->transform().SetEulerAngles({0, 300, 0});
       },
       {0, 225, 0}},
      {"the rig tilted past the tilt limit",
       [](BattleRig& r) {
         r.rig->transform().SetEulerAngles({0, 180, 70});
       },
       {0, 180, 50}},
      {"its holder turned",
       [](BattleRig& r) {
         r.holder->transform().SetEulerAngles({0, 100, 0});
       },
       {0, 225, 0}},
      {"a sideways swipe",
       [](BattleRig& r) {
         r.swipe->TouchDist = {30, 0};
       },
       {0, 183.5f, 0}},
      {"an upward swipe",
       [](BattleRig& r) {
         r.swipe->TouchDist = {0, 30};
       },
       {0, 180, 3.5f}},
      {"a swipe inside the dead zone",
       [](BattleRig& r) {
         r.swipe->TouchDist = {4, -4};
       },
       {0, 180, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleRig r;
    core_test::RunFor(r.playground.world, 0.5f);
    ASSERT_NEAR(r.Angles().y, 180, 1e-3);
    c.change(r);
    r.playground.world.Step(kStep);
    const engine::Vector3 angles = r.Angles();
    EXPECT_NEAR(angles.x, c.expected.x, 1e-3);
    EXPECT_NEAR(angles.y, c.expected.y, 1e-3);
    EXPECT_NEAR(angles.z, c.expected.z, 1e-3);
  }
}

}  // namespace
