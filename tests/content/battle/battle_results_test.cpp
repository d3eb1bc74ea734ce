/*
 * Ends battles by setting one side's hit points to zero, then clicks the way out and checks what
 * it pays, which opponent comes next and whether an interstitial was asked for. Win() and Lose()
 * need a fight already started, by OpenAndAttack() or by the attack button. A request shows
 * through values().interDelay, which it puts back near zero, so the tests raise that count to 40
 * just before the click they judge.
 */
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "game/battle/cancel_button.h"
#include "game/battle/lose_reward.h"

namespace battle_test {
namespace {

class Results : public BattleScene {
 protected:
  // A failed ASSERT leaves only this helper and not the test that called it, so the test's later
  // checks still run and may fail as well.
  void Win() {
    field().enemyHp = 0;
    ASSERT_TRUE(RunUntilPanel());
    ASSERT_TRUE(Shown("WinPanel"));
  }
  void Lose() {
    field().allyHp = 0;
    ASSERT_TRUE(RunUntilPanel());
    ASSERT_TRUE(Shown("LosePanel"));
  }
  // Battles count from 1 and the catalogue from 0, so battle 1 reads enemies[0]. Valid only for 1
  // up to the number of rungs: past the ladder there is no entry to read.
  float Prize(int battle) { return catalogue().enemies[static_cast<std::size_t>(battle - 1)].reward; }
  // A missing holder counts as no notice.
  int Notices() {
    engine::GameObject* holder = world.Find("AdErrorNotices");
    return holder ? holder->childCount() : 0;
  }
};

TEST_F(Results, PlainCollectsAskForAnInterstitialFromBattleThree) {
  OpenAndAttack();
  for (int battle = 1; battle <= 3; ++battle) {
    Win();
    // Set anew in every round because the fight and the waits take time. After the click a value
    // still above 30 means nothing was asked, one under 1 means a request restarted it.
    values().interDelay = 40;
    ASSERT_TRUE(Click("WinCollectButton"));
    if (battle <= 2) {
      EXPECT_GT(values().interDelay, 30) << "battle " << battle;
    } else {
      EXPECT_LT(values().interDelay, 1) << "battle 3 asks and restarts the count";
    }
    EXPECT_EQ(values().currentBattle, battle + 1);
    // The next opponent is set up on the same screen.
    ASSERT_TRUE(Click("AttackButton"));
    Seconds(3.9f);
  }
}

TEST_F(Results, PastTheLastRungThePrizeGrowsAQuarterEachBattle) {
  const int rungs = static_cast<int>(catalogue().enemies.size());
  const double last = catalogue().enemies.back().reward;
  Ready(3, 3, rungs + 1);
  ASSERT_TRUE(Click("BattleButton"));
  // One entry for each battle past the ladder: 1.25 for the first, 1.25 x 1.25 = 1.5625 for the
  // second. The start at rungs + 1 and two wins give the rungs + 3 expected at the end.
  for (const double growth : {1.25, 1.5625}) {
    ASSERT_TRUE(Click("AttackButton"));
    field().allyHp = 1e9f;  // the opponents past the ladder are far too strong for this monster
    Seconds(3.9f);
    Win();
    // Read between the win and the click, so the difference below holds just this battle's prize
    // and not what earlier rounds left in newReward.
    const double pending = values().newReward;
    ASSERT_TRUE(Click("WinCollectButton"));
    Seconds(2.5f);  // the reward display adds it after its delay
    EXPECT_NEAR(values().newReward - pending, last * growth, last * 1e-6) << "growth " << growth;
  }
  EXPECT_EQ(values().currentBattle, rungs + 3);
}

TEST_F(Results, AFailedVideoPaysThePrizeOnceShowsTheNoticeAndAdvances) {
  OpenAndAttack();
  Win();
  const double pending = values().newReward;
  ASSERT_TRUE(Click("WinX3Button"));  // no ad system in this scene: no video to show
  EXPECT_EQ(Notices(), 1);
  Seconds(2.5f);
  // The plain prize, not a multiple of it. A second payment by the failed video would show here as
  // twice Prize(1).
  EXPECT_DOUBLE_EQ(values().newReward - pending, Prize(1));
  EXPECT_EQ(values().currentBattle, 2);
  EXPECT_EQ(field().adsPressed, 1);
}

TEST_F(Results, AfterALossTheSameOpponentReturns) {
  // The third number is the battle to fight. Starting at 2 tells a repeated battle from a fall
  // back to the first one.
  OpenAndAttack(3, 3, 2);
  Lose();
  EXPECT_EQ(field().winStreak, 0);
  EXPECT_EQ(field().adsPressed, 0);
  ASSERT_TRUE(Click("LoseCollectButton"));
  EXPECT_FALSE(field().canvas->activeInHierarchy());
  EXPECT_TRUE(Shown("GoldPanel")) << "back on the playground";
  EXPECT_EQ(values().currentBattle, 2);
  ASSERT_TRUE(Click("BattleButton"));
  EXPECT_EQ(field().enemy.name, catalogue().enemies[1].name);
}

TEST_F(Results, TheConsolationIsAFifthOfTheDearestUpgrade) {
  // The dearest price stands in the middle on purpose: 5000 / 5 = 1000, while a fifth of the first
  // or the last price would give 200 or 500.
  values().nextIncomePrice = 1000;
  values().nextMonsterPrice = 5000;
  values().nextSpeedPrice = 2500;
  OpenAndAttack();
  Lose();
  ASSERT_TRUE(Click("LoseX3Button"));
  auto& offer = *world.Find("LoseRewardUI")->GetComponent<LoseReward>();
  EXPECT_FLOAT_EQ(offer.offeredReward(), 1000);
  EXPECT_EQ(TextOf("LoseRewardAmount").text, GameValues::FormatNumber(1000));
  ASSERT_TRUE(Click("LoseRewardVideo"));  // no video: nothing paid, the notice shows
  EXPECT_EQ(Notices(), 1);
  EXPECT_FALSE(Shown("LoseRewardUI"));
}

TEST_F(Results, ALateCancelAsksForTheInterstitialAndTheLeavingAsksNoMore) {
  Ready(3, 3);
  ASSERT_TRUE(Click("BattleButton"));
  values().interDelay = 40;
  Seconds(31);
  // Raised again after the long wait, so that only the cancel click can bring it under 1.
  values().interDelay = 40;
  // With 31 s shown and three wins in a row, both reasons to ask hold for the same click.
  field().winStreak = 3;
  ASSERT_TRUE(Click("CancelButton"));
  EXPECT_LT(values().interDelay, 1);
  EXPECT_FALSE(field().canvas->activeInHierarchy()) << "the cancel leaves at once";
  EXPECT_TRUE(Shown("GoldPanel"));
}

struct CancelCase {
  float secondsShown;
  // Written into the field just before the cancel, so no fights have to be won to reach it.
  int winStreak;
  bool interstitial;
};

class Cancel : public Results, public ::testing::WithParamInterface<CancelCase> {};

// The cancel asks after 30 s shown; the lose screen it leaves through asks after two
// wins in a row; one request at most, as each restarts the count.
TEST_P(Cancel, AsksForAnInterstitialOnlyWhenDue) {
  Ready(3, 3);
  ASSERT_TRUE(Click("BattleButton"));
  Seconds(GetParam().secondsShown);
  values().interDelay = 40;
  field().winStreak = GetParam().winStreak;
  ASSERT_TRUE(Click("CancelButton"));
  // Compares both ways: a case that expects no request fails if the count was restarted.
  EXPECT_EQ(values().interDelay < 1, GetParam().interstitial);
}

// The first two rows stay below both limits, the third reaches the streak of two at only 10 s, and
// the last passes 30 s without a win. Each reason is thus shown to be enough alone.
INSTANTIATE_TEST_SUITE_P(Moments, Cancel,
                         ::testing::Values(CancelCase{10, 0, false}, CancelCase{10, 1, false}, CancelCase{10, 2, true},
                                           CancelCase{31, 0, true}));

TEST_F(Results, TheCancelControlReturnsForTheNextOpponent) {
  OpenAndAttack();
  Win();
  ASSERT_TRUE(Click("WinCollectButton"));
  EXPECT_TRUE(Shown("CancelFace"));
  EXPECT_TRUE(Click("CancelButton"));
  EXPECT_TRUE(Shown("GoldPanel"));
}

TEST_F(Results, TheLastRungWonOpensTheNextBattleByTheLadderRule) {
  const int last = static_cast<int>(catalogue().enemies.size());
  OpenAndAttack(3, 3, last);
  Win();
  ASSERT_TRUE(Click("WinCollectButton"));
  EXPECT_EQ(values().currentBattle, last + 1);
  EXPECT_EQ(field().enemy.name, catalogue().enemies.back().name);
  // The name stays that of the last rung while the hit points exceed its own, which shows that the
  // battle went past the ladder and did not repeat the rung.
  EXPECT_GT(field().maxEnemy, static_cast<float>(catalogue().enemies.back().hp));
  EXPECT_EQ(TextOf("BattleName").text, "battle " + std::to_string(last + 1));
}

}  // namespace
}  // namespace battle_test
