#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle_fixture.h"
#include "content/fight_animations.h"
#include "game/battle/enemy_ladder.h"

namespace battle_test {
namespace {

// A fight ends only through the animations: every attack sequence must land a blow and
// every victory must reach its finishing blow within its clip.
TEST(FightAnimations, EverySequenceLandsABlowAndEveryVictoryFinishes) {
  const auto controller = content::FightController();
  int combos = 0;
  int victories = 0;
  for (const engine::AnimatorState& state : controller->states) {
    const content::FightMove move = content::MoveOfState(state.name);
    if (move == content::FightMove::Punch || move == content::FightMove::Kick) {
      ++combos;
      ASSERT_FALSE(state.clip.events.empty()) << state.name;
      for (const auto& event : state.clip.events) {
        EXPECT_LE(event.time, state.clip.length) << state.name;
        EXPECT_TRUE(event.operation == "Attack" || event.operation == "hit" || event.operation == "AllyKick")
            << state.name;
      }
    }
    if (move == content::FightMove::Victory) {
      ++victories;
      ASSERT_EQ(state.clip.events.size(), 1u) << state.name;
      EXPECT_EQ(state.clip.events[0].operation, "FinishHim");
      EXPECT_LT(state.clip.events[0].time, state.clip.length);
    }
  }
  EXPECT_EQ(combos, 10) << "five sequences for each side, one per Combo number";
  EXPECT_EQ(victories, 2);
}

// The opponent's sequences never call the ally's kick, which only the ally can deal.
TEST(FightAnimations, OnlyTheAllyKicks) {
  const auto controller = content::FightController();
  for (const engine::AnimatorTransition& t : controller->transitions) {
    bool opponent = false;
    for (const auto& c : t.conditions) opponent |= c.parameter == "Order" && c.threshold == 1;
    if (!opponent) continue;
    const int index = controller->StateIndex(t.to);
    ASSERT_GE(index, 0);
    for (const auto& event : controller->states[static_cast<std::size_t>(index)].clip.events) {
      EXPECT_NE(event.operation, "AllyKick") << t.to;
    }
  }
}

// Damage stored per second grows with every fight-rhythm beat (one more storing routine
// each half second, each storing atk / 500 per 0.01 s step), so after t seconds of
// fighting a side has stored at least atk x t^2 x 0.12 and dealt an eighth of it: the
// time either side needs is the square root of the other's hit points over its own
// attack. Every pair of ally level and rung (and battles past the ladder) is decided
// within the bound by the faster of the two.
constexpr float kFightBoundSeconds = 90;

float SecondsToBringDown(float hp, float atk) { return std::sqrt(hp / (atk * 0.12f * 0.125f)); }

TEST_F(BattleScene, EveryPairOfAllyLevelAndRungHasABoundedFight) {
  const int rungs = static_cast<int>(catalogue().enemies.size());
  for (int rung = 1; rung <= rungs + 5; ++rung) {
    const Enemy enemy = OpponentOfBattle(catalogue().enemies, rung);
    for (const Ally& ally : catalogue().allies) {
      ASSERT_GT(ally.atk, 0);
      ASSERT_GT(enemy.atk, 0);
      const float allyNeeds = SecondsToBringDown(static_cast<float>(enemy.hp), static_cast<float>(ally.atk));
      const float enemyNeeds = SecondsToBringDown(static_cast<float>(ally.hp), static_cast<float>(enemy.atk));
      EXPECT_LT(std::min(allyNeeds, enemyNeeds), kFightBoundSeconds) << ally.name << " against battle " << rung;
    }
  }
}

// The same bound in the real scene, for every rung against the weakest ally, the top
// ally and the closest match, without taps: each fight ends with a panel.
TEST_F(BattleScene, FightsInTheSceneEndWithinTheBound) {
  const int rungs = static_cast<int>(catalogue().enemies.size());
  const int allies = static_cast<int>(catalogue().allies.size());
  Ready(3, 1);
  ASSERT_TRUE(Click("BattleButton"));
  engine::GameObject& screen = *field().canvas;
  for (int rung = 1; rung <= rungs + 2; rung += 3) {
    const Enemy enemy = OpponentOfBattle(catalogue().enemies, rung);
    int match = allies;
    for (int level = allies; level >= 1; --level) {
      if (catalogue().allies[static_cast<std::size_t>(level - 1)].hp >= enemy.hp) match = level;
    }
    for (int level : {1, match, allies}) {
      values().currentBattle = rung;
      catalogue().strongestMonster = &catalogue().allies[static_cast<std::size_t>(level - 1)];
      // Closed and opened again, as the battle button does.
      screen.SetActive(false);
      Frames(1);
      screen.SetActive(true);
      field().OnNotify(GameAction::Battle);
      Frames(1);
      const double start = world.clock().unscaledTime();
      ASSERT_TRUE(Click("AttackButton")) << "battle " << rung << " level " << level;
      // The bound, the countdown, the walk-in and the slow-motion finish.
      ASSERT_TRUE(RunUntilPanel(kFightBoundSeconds + 15)) << "battle " << rung << " level " << level;
      EXPECT_LT(world.clock().unscaledTime() - start, kFightBoundSeconds + 15);
      for (const char* panel : {"WinPanel", "LosePanel"}) {
        if (engine::GameObject* shown = world.Find(panel)) shown->SetActive(false);
      }
      Seconds(2);  // the zoom-out ends
    }
  }
}

}  // namespace
}  // namespace battle_test
