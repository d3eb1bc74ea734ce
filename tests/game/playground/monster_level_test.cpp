/*
 * These tests follow a monster's level and what hangs on it: its income, its record in the
 * catalogue, its model and the effects of being lifted. The spawn level in the game values is the
 * main lever. Monsters below it are lifted to it, quietly when they start and with a log line and
 * an effect while playing, and the highest level rises along with them. The last tests cover a
 * monster without a catalogue and the placing of the model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "field_scene.h"

namespace {

using playground_test::FieldScene;
using playground_test::kStep;
using playground_test::LadderIncome;

struct IncomeCase {
  int incomeLevel;
  // A value such as 1.1f keeps its float rounding when widened, so the exact comparison below can
  // hold.
  double factor;  // the single-precision factor, widened
};

class IncomeFactor : public ::testing::TestWithParam<IncomeCase> {};

TEST_P(IncomeFactor, ScalesTheRecordsIncome) {
  FieldScene scene;
  // The income level is set through the callback of Open, so the monsters have it when their
  // income is worked out.
  scene.Open([](GameValues& values) { values.incomeLevel = GetParam().incomeLevel; });
  for (Monster* monster : scene.Monsters()) {
    EXPECT_EQ(monster->income, LadderIncome(1) * GetParam().factor);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, IncomeFactor,
                         ::testing::Values(IncomeCase{1, 1.0}, IncomeCase{2, 1.1f}, IncomeCase{20, 2.0}));

TEST(IncomeFactor, IsTakenInSinglePrecision) {
  FieldScene scene;
  scene.Open([](GameValues& values) { values.incomeLevel = 2; });
  // As a float 1.1 is about 1.100000024, so multiplying by the double 1.1 gives a different
  // income. This keeps the exact comparisons above from passing with either precision.
  EXPECT_NE(scene.MonsterOn(4)->income, LadderIncome(1) * 1.1) << "1.1 in double would differ";
}

TEST(MonsterIncome, TheGoldTickPaysTwiceEachMonstersIncome) {
  FieldScene scene;
  scene.Open([](GameValues& values) { values.incomeLevel = 3; });
  const double perMonster = LadderIncome(1) * static_cast<double>(1.15f);
  scene.Run(120);  // the first tick, two seconds after the central record started
  // Three monsters each pay twice their income. The comparison allows for rounding in the last
  // digits, since the total may be added up in another order than this product.
  EXPECT_DOUBLE_EQ(scene.values->gold, 3 * 2 * perMonster);
  EXPECT_DOUBLE_EQ(scene.values->currentEXP, 3 * 2 * perMonster);
}

TEST(SpawnLevelRaise, EveryWeakerMonsterBecomesTheNewLevelOnTheNextFrame) {
  FieldScene scene;
  scene.StoreSave({1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3);
  scene.Open();
  ASSERT_EQ(scene.CountLogged("levelUp!!"), 0);

  // Raising the spawn level during play is enough; the next frame lifts each monster that is below
  // it.
  scene.values->monsterLevel = 3;
  scene.world.Step(kStep);

  for (int platform : {0, 1, 2}) {
    Monster& monster = *scene.MonsterOn(platform);
    EXPECT_EQ(monster.level, 3) << platform;
    EXPECT_EQ(monster.body, &scene.collections->allies[2]);
    ASSERT_EQ(monster.gameObject().childCount(), 3) << "the old model went";
    EXPECT_EQ(monster.gameObject().GetChild(2)->name(), "Model 3");
  }
  // The monsters of levels 1 and 2 are lifted and the one already at 3 is left alone, which makes
  // two log lines and two effects.
  EXPECT_EQ(scene.CountLogged("levelUp!!"), 2) << "the level-3 monster was not lifted";
  EXPECT_EQ(scene.CountNamed("UpgradeVfx"), 2);
  EXPECT_FALSE(scene.revealPanel->activeSelf()) << "a raise reveals nothing";

  scene.Run(10);
  EXPECT_EQ(scene.CountLogged("levelUp!!"), 2) << "only once";
}

TEST(SpawnLevelRaise, AboveTheHighestLevelRaisesItWithTheStrongestMonster) {
  FieldScene scene;
  scene.Open();
  scene.values->monsterLevel = 4;
  scene.world.Step(kStep);
  // The highest level was 1, and lifting the monsters to 4 carries it and the strongest monster
  // along without a merge.
  EXPECT_EQ(scene.collections->highestMonsterLevel, 4);
  EXPECT_EQ(scene.collections->strongestMonster, &scene.collections->allies[3]);
  EXPECT_FALSE(scene.revealPanel->activeSelf());
}

TEST(SpawnLevelRaise, AMonsterStartingBelowTheSpawnLevelTakesItBeforeItsFirstFrame) {
  FieldScene scene;
  // The spawn level is already 2 when the monsters start, so they are lifted as part of their
  // start-up.
  scene.Open([](GameValues& values) { values.monsterLevel = 2; });
  for (int platform : {4, 7, 9}) {
    Monster& monster = *scene.MonsterOn(platform);
    EXPECT_EQ(monster.level, 2);
    ASSERT_EQ(monster.gameObject().childCount(), 3);
    EXPECT_EQ(monster.gameObject().GetChild(2)->name(), "Model 2");
  }
  EXPECT_EQ(scene.collections->highestMonsterLevel, 2);
  EXPECT_EQ(scene.CountLogged("levelUp!!"), 0) << "start-up lifts quietly";
  EXPECT_EQ(scene.CountNamed("UpgradeVfx"), 0);
}

// A save written with a longer ladder: the spawn level is past the top record.
TEST(SpawnLevelRaise, ASpawnLevelPastTheLadderLiftsToTheTopRecordOnce) {
  constexpr int kTop = playground_test::kLadderLength;
  FieldScene scene;
  // The last argument is the saved spawn level, three past the top record.
  scene.StoreSave({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2, kTop + 3);
  scene.Open();
  scene.Run(10);
  for (int platform : {0, 1}) {
    Monster& monster = *scene.MonsterOn(platform);
    EXPECT_EQ(monster.level, kTop) << platform;
    EXPECT_EQ(monster.body, &scene.collections->allies.back());
    // A monster at the top stays below this spawn level for good. If that alone called for a lift,
    // each frame would add another model, and the ten frames above would show it.
    EXPECT_EQ(monster.gameObject().childCount(), 3) << "one model, not one a frame";
  }
  EXPECT_EQ(scene.CountLogged("levelUp!!"), 0) << "start-up lifts quietly, and only once";
  EXPECT_EQ(scene.CountNamed("UpgradeVfx"), 0);
  EXPECT_EQ(scene.collections->highestMonsterLevel, kTop);

  // A raise past the top while playing lifts the weaker ones once, to the top record.
  scene.values->monsterLevel = kTop + 10;
  const std::size_t spawnedBefore = scene.Monsters().size();
  scene.Run(10);
  EXPECT_EQ(scene.CountLogged("levelUp!!"), 0) << "all were at the top already";
  EXPECT_EQ(scene.Monsters().size(), spawnedBefore);
}

TEST(SpawnLevelRaise, TheUpgradeEffectTakesTheRotationOfTheMergeEffect) {
  // The two turns differ, so the rotation found on an effect tells which of the templates it came
  // from.
  const engine::Quaternion mergeTurn = engine::Quaternion::Euler(0, 90, 0);
  const engine::Quaternion ownTurn = engine::Quaternion::Euler(30, 0, 0);
  FieldScene scene;
  // The scene is built but not yet run, which leaves time to change the monster template before
  // the field is filled.
  scene.Build();
  const engine::ObjectTemplate plain = scene.spawner->monster;
  // The wrapper calls a copy of the old template, taken before this assignment. Calling the
  // spawner's own template here would make it call itself without end.
  scene.spawner->monster.build = [&, plain](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = plain.build(world);
    Monster& monster = *root.GetComponent<Monster>();
    monster.vfx_Merge = engine::Turned(monster.vfx_Merge, mergeTurn);
    monster.vfx_upgrade = engine::Turned(monster.vfx_upgrade, ownTurn);
    return root;
  };
  scene.Run(2);
  scene.values->monsterLevel = 2;
  scene.world.Step(kStep);

  int effects = 0;
  for (const auto& object : scene.world.objects()) {
    // Objects that are destroyed but still listed are passed over.
    if (object->isDestroyed() || object->name() != "UpgradeVfx") continue;
    ++effects;
    EXPECT_EQ(object->transform().rotation(), mergeTurn);
  }
  // Without this count the test would also pass if no effect had appeared at all.
  EXPECT_EQ(effects, 3);
}

// A scene without the catalogue is broken content: the start-up failure is logged, and
// the monster, which never got a record, must not take the game down on its frame ticks.
TEST(MonsterStartUp, WithoutACatalogueTheFailureIsLoggedAndTheFramesGoOn) {
  engine::World world;
  world.log().SetEcho(false);
  Monster& monster = world.CreateObject("Monster").AddComponent<Monster>();
  // The first step runs the failing Start, and the other two show that the frame ticks cope with a
  // monster that has no record.
  for (int frame = 0; frame < 3; ++frame) world.Step(kStep);
  EXPECT_EQ(monster.body, nullptr);
  EXPECT_EQ(monster.income, 0);
  const auto& lines = world.log().Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("Exception in Start of Monster") != std::string::npos;
  }));
}

TEST(MonsterModel, StandsBehindTheCentreTurnedAround) {
  FieldScene scene;
  scene.Open();
  Monster& monster = *scene.MonsterOn(4);
  // The model comes after the two markers, at index 2.
  const engine::Transform& model = monster.gameObject().GetChild(2)->transform();
  const engine::Vector3 offset = model.position() - monster.transform().position();
  EXPECT_NEAR(offset.x, 0, 1e-6f);
  EXPECT_NEAR(offset.y, 0, 1e-6f);
  EXPECT_NEAR(offset.z, -0.25f, 1e-6f);
  // Turned half about y: its forward axis points to world -z.
  const engine::Vector3 forward = model.forward();
  // A half turn takes the forward axis from (0, 0, 1) to (0, 0, -1); the small tolerance covers
  // the rounding of the rotation.
  EXPECT_NEAR(forward.x, 0, 1e-6f);
  EXPECT_NEAR(forward.z, -1, 1e-6f);
}

}  // namespace
