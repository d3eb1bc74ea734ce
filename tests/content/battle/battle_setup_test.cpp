/*
 * Checks what opening a battle sets up: the button's level gate, the camera and HUD, the two
 * models, the stat panel's texts and the opponent for a battle number. The scene tests call
 * Ready() first, whose first number is the level and whose second picks the strongest ally, and
 * then click the battle button. The ladder test needs no scene and calls OpponentOfBattle() on a
 * small table of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "game/battle/battle_names.h"
#include "game/battle/enemy_ladder.h"
#include "game/core/boost_timers.h"
#include "game/core/instance_lookup.h"

namespace battle_test {
namespace {

namespace names = battle_names;

TEST_F(BattleScene, TheButtonOpensFromLevelThree) {
  Ready(2, 3);
  EXPECT_FALSE(Shown("BattleButtonFace"));
  EXPECT_FALSE(Click("BattleButton"));
  EXPECT_FALSE(field().canvas->activeInHierarchy());
  Ready(3, 3);
  EXPECT_TRUE(Shown("BattleButtonFace"));
  EXPECT_TRUE(Click("BattleButton"));
  EXPECT_TRUE(field().canvas->activeInHierarchy());
}

TEST_F(BattleScene, OpeningEndsTheSpeedBoostAndSwitchesTheView) {
  // The playground's auto-merge component carries the boost timers.
  BoostTimers* carrier = FindInstance<BoostTimers>(world);
  ASSERT_NE(carrier, nullptr);
  BoostTimers& boosts = *carrier;
  // Set before Ready() and checked again just before the click, so the zero afterwards comes from
  // the opening and not from a boost that had already run out.
  boosts.speedTimer = 40;
  Ready(3, 3);
  ASSERT_GT(boosts.speedTimer, 0) << "the boost still runs when the battle opens";
  ASSERT_TRUE(Click("BattleButton"));
  EXPECT_EQ(boosts.speedTimer, 0);
  EXPECT_EQ(engine::Camera::Main(world), field().battleCam.get());
  EXPECT_FALSE(Shown("GoldPanel")) << "the playground HUD is hidden";
}

TEST_F(BattleScene, ANewGameFightsTheFirstRung) {
  Ready(3, 3);
  ASSERT_TRUE(Click("BattleButton"));
  EXPECT_EQ(TextOf("BattleName").text, "battle 1");
  EXPECT_EQ(field().enemy.name, catalogue().enemies.front().name);
  EXPECT_EQ(field().maxEnemy, static_cast<float>(catalogue().enemies.front().hp));
  // Ready() asked for ally level 3, which is index 2.
  EXPECT_EQ(field().ally.name, catalogue().allies[2].name);
}

TEST_F(BattleScene, EachSideHoldsItsMarkerAndOneModelOnTheBattleLayer) {
  Ready(3, 3);
  ASSERT_TRUE(Click("BattleButton"));
  const int layer = engine::Layers::NameToLayer(names::kBattleLayer);
  for (int side : {names::kAllySide, names::kEnemySide}) {
    const engine::GameObject& holder = *world.Find(names::kBattleField)->GetChild(side);
    // The marker and one model. A model left over from an earlier opponent would make it three.
    ASSERT_EQ(holder.childCount(), 2);
    EXPECT_EQ(holder.GetChild(names::kSideModel)->layer(), layer);
  }
  EXPECT_TRUE(field().AllyModel()->CompareTag(names::kAllyTag));
  EXPECT_TRUE(field().EnemyModel()->CompareTag(names::kEnemyTag));
}

// One gauge position with the speed text and the attack multiplier it must give.
struct GaugeCase {
  float gauge;
  const char* speedLabel;
  float attackFactor;
};

class StatPanel : public BattleScene, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(StatPanel, SpeedAndAttackFollowTheGauge) {
  Ready(3, 3);
  ASSERT_TRUE(Click("BattleButton"));
  Gauge().SetFillAmount(GetParam().gauge);
  // The panel's texts are read after a frame has run with the new gauge.
  Frames(1);
  EXPECT_EQ(TextOf("PlayerSpeed").text, GetParam().speedLabel);
  const float attack = GetParam().attackFactor * static_cast<float>(field().ally.atk);
  EXPECT_EQ(TextOf("PlayerAtk").text, std::to_string(static_cast<int>(std::lround(attack))));
  // The opponent's side must ignore the gauge, so its speed and plain attack are the same in both
  // cases.
  EXPECT_EQ(TextOf("EnemySpeed").text, "1");
  EXPECT_EQ(TextOf("EnemyAtk").text, std::to_string(field().enemy.atk));
}

// The two ends of the gauge. With an attack of 100 the panel would show 100 when empty and 125
// when full.
INSTANTIATE_TEST_SUITE_P(Gauge, StatPanel, ::testing::Values(GaugeCase{0, "0.75", 1}, GaugeCase{1, "2.00", 1.25f}));

TEST_F(BattleScene, TheNextOpponentReplacesBothModels) {
  // Unlike a test that sets the hit points, this one lets the first fight run to its own end.
  OpenAndAttack();
  ASSERT_TRUE(RunUntilPanel());
  ASSERT_TRUE(Shown("WinPanel"));
  // Kept for comparing addresses only. It must not be followed after the collect click, which
  // replaces the model.
  const engine::GameObject* oldEnemy = field().EnemyModel();
  ASSERT_TRUE(Click("WinCollectButton"));
  for (int side : {names::kAllySide, names::kEnemySide}) {
    EXPECT_EQ(world.Find(names::kBattleField)->GetChild(side)->childCount(), 2);
  }
  EXPECT_NE(field().EnemyModel(), oldEnemy);
  EXPECT_EQ(field().enemy.name, catalogue().enemies[1].name);
  EXPECT_EQ(TextOf("BattleName").text, "battle 2");
}

TEST(EnemyLadder, PastTheLastRungTheLastOpponentGrowsByAFixedFactor) {
  // Two rungs make battle 3 the first one past the ladder, and the last rung's round numbers make
  // the growth easy to check.
  std::vector<Enemy> ladder(2);
  ladder[0].hp = 100;
  ladder[1].hp = 1000;
  ladder[1].atk = 100;
  ladder[1].reward = 5000;
  ladder[1].name = "Last";
  EXPECT_EQ(OpponentOfBattle(ladder, 2).hp, 1000);
  EXPECT_EQ(OpponentOfBattle(ladder, 0).hp, 100) << "a damaged battle number fights the first rung";
  // A quarter more for every battle past the ladder, rounded to whole points.
  struct Beyond {
    int battle;
    int hp;
    int atk;
    float reward;
  };
  // Battle 4 is two steps past: 1000 x 1.5625 = 1562.5 becomes 1563 and 100 x 1.5625 = 156.25
  // becomes 156. The reward keeps its fraction: 5000 x 1.5625 = 7812.5.
  for (const Beyond& row :
       {Beyond{3, 1250, 125, 6250}, Beyond{4, 1563, 156, 7812.5f}, Beyond{5, 1953, 195, 9765.625f}}) {
    const Enemy beyond = OpponentOfBattle(ladder, row.battle);
    EXPECT_EQ(beyond.name, "Last");
    // The level follows the battle number, not the rung the opponent was copied from.
    EXPECT_EQ(beyond.level, row.battle);
    EXPECT_EQ(beyond.hp, row.hp) << "battle " << row.battle;
    EXPECT_EQ(beyond.atk, row.atk) << "battle " << row.battle;
    EXPECT_FLOAT_EQ(beyond.reward, row.reward) << "battle " << row.battle;
  }
  // 498 steps of growth give about 10^51 hit points, beyond even a float, so the result must stop
  // at the largest int.
  EXPECT_EQ(OpponentOfBattle(ladder, 500).hp, std::numeric_limits<int>::max()) << "no overflow far past the end";
}

}  // namespace
}  // namespace battle_test
