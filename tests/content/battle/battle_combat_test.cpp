/*
 * Checks the numbers and the flow of a battle: damage, ties, the power gauge, the countdown, the
 * end of a won fight and hit points as text. Tests reach the battle through its buttons, then
 * often write attack, hit points or gauge straight into the field and call single attacks, so that
 * the result does not hang on how the fight happens to go. What the battle works out during a
 * frame, such as its outcome, is read only after a frame has run.
 */
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "game/battle/hp_bars.h"
#include "game/core/notation.h"

namespace battle_test {
namespace {

struct KickCase {
  int attack;
  float damage;
};

class Kick : public BattleScene, public ::testing::WithParamInterface<KickCase> {};

// The quarter is cut down, not rounded: 7 / 4 = 1.75 deals 1, and 3 / 4 deals nothing.
TEST_P(Kick, DealsAQuarterOfTheAttackInWholePoints) {
  Ready(3, 3);
  ASSERT_TRUE(Click("BattleButton"));
  field().ally.atk = GetParam().attack;
  // No frame runs between the two readings, so the difference is this kick alone.
  const float before = field().enemyHp;
  field().AllyKick();
  EXPECT_EQ(before - field().enemyHp, GetParam().damage);
}

INSTANTIATE_TEST_SUITE_P(Attacks, Kick, ::testing::Values(KickCase{7, 1}, KickCase{3, 0}, KickCase{8, 2}));

struct DoubleKnockout {
  float maxAlly;
  float maxEnemy;
  BattleField::Outcome outcome;
};

class BothDown : public BattleScene, public ::testing::WithParamInterface<DoubleKnockout> {};

// Both sides reach zero before the same frame, so neither falls first. The larger maximum then
// decides: 300 against 200 wins, 200 against 300 loses, and equal maxima go to the player.
TEST_P(BothDown, ATieGoesToThePlayer) {
  Ready(3, 3);
  ASSERT_TRUE(Click("BattleButton"));
  field().maxAlly = GetParam().maxAlly;
  field().maxEnemy = GetParam().maxEnemy;
  field().allyHp = 0;
  field().enemyHp = 0;
  Frames(1);
  EXPECT_EQ(field().outcome(), GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(MaximumHitPoints, BothDown,
                         ::testing::Values(DoubleKnockout{200, 200, BattleField::Outcome::Won},
                                           DoubleKnockout{300, 200, BattleField::Outcome::Won},
                                           DoubleKnockout{200, 300, BattleField::Outcome::Lost}));

// The gauge's bands: below 0.4 a punch deals its stored damage, from 0.4 a fifth more,
// from 0.8 a quarter more. An attack of 50000 stores 100 a frame (a five-hundredth of it
// each hundredth of a second, once a frame at 60 frames a second) and a punch deals an
// eighth of what is stored, times the band's bonus.
struct GaugeBand {
  float gauge;
  float bonus;
  float punch;
};

class PowerGauge : public BattleScene, public ::testing::WithParamInterface<GaugeBand> {};

TEST_P(PowerGauge, APunchDealsTheStoredDamageTimesTheBonusOfItsBand) {
  OpenAndAttack();
  field().ally.atk = 50000;
  // Enough on both sides that the few hits of this test cannot end the fight.
  field().enemyHp = 1e6f;
  field().allyHp = 1e6f;
  field().AllyPunch();  // empties the store
  const float before = field().enemyHp;
  // Set after the store is emptied, so the one frame that follows stores 50000 / 500 = 100. A
  // punch is then 100 / 8 = 12.5, which a gauge of 0.5 raises by 1.2 to 15.
  Gauge().SetFillAmount(GetParam().gauge);
  Frames(1);
  // The fight goes on during that frame, and a punch of its own would have emptied the store
  // again.
  ASSERT_EQ(field().enemyHp, before) << "no punch landed during the frame";
  EXPECT_FLOAT_EQ(field().bonusMultiplier(), GetParam().bonus);
  field().AllyPunch();
  EXPECT_FLOAT_EQ(before - field().enemyHp, GetParam().punch);
}

INSTANTIATE_TEST_SUITE_P(Bands, PowerGauge,
                         ::testing::Values(GaugeBand{0, 1, 12.5f}, GaugeBand{0.39f, 1, 12.5f},
                                           GaugeBand{0.4f, 1.2f, 15}, GaugeBand{0.5f, 1.2f, 15},
                                           GaugeBand{0.79f, 1.2f, 15}, GaugeBand{0.8f, 1.25f, 15.625f},
                                           GaugeBand{1, 1.25f, 15.625f}));

TEST_F(BattleScene, EachTapAddsThirteenHundredthsToTheGauge) {
  OpenAndAttack();
  Gauge().SetFillAmount(0);
  // Called directly rather than through Click, which runs a frame after the press and would let
  // the gauge drain.
  field().TapTap();
  EXPECT_FLOAT_EQ(Gauge().fillAmount(), 0.13f);
  field().TapTap();
  EXPECT_FLOAT_EQ(Gauge().fillAmount(), 0.26f);
}

TEST_F(BattleScene, AFullGaugeDrainsIn250Frames) {
  Ready(3, 3);
  ASSERT_TRUE(Click("BattleButton"));
  Gauge().SetFillAmount(1);
  Frames(249);
  // A frame drains 1 / 250 = 0.004, so about that much is left after 249 frames. The last bound
  // leaves room for rounding.
  EXPECT_GT(Gauge().fillAmount(), 0.003f);
  Frames(1);
  EXPECT_LT(Gauge().fillAmount(), 1e-5f);
}

TEST_F(BattleScene, EightTapsFillTheGaugeAndLightBothFires) {
  OpenAndAttack();
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(Click("TapTap"));
  // Eight taps add 1.04 and the frame after each click takes only 0.004, so the gauge ends near
  // full. The 60 frames below take 0.24, which brings it under 0.8.
  EXPECT_GT(Gauge().fillAmount(), 0.8f);
  EXPECT_TRUE(world.Find("FireHigh") != nullptr);
  Frames(60);
  EXPECT_EQ(world.Find("FireHigh"), nullptr) << "a second without taps drains it below 0.8";
}

TEST_F(BattleScene, TheCountdownRunsThreeTwoOneFight) {
  Ready(3, 3);
  ASSERT_TRUE(Click("BattleButton"));
  ASSERT_TRUE(Click("AttackButton"));
  EXPECT_EQ(TextOf("Countdown").text, "3");
  EXPECT_FALSE(Shown("CancelFace")) << "no way out after the attack press";
  Seconds(1);
  EXPECT_EQ(TextOf("Countdown").text, "2");
  Seconds(1);
  EXPECT_EQ(TextOf("Countdown").text, "1");
  Seconds(1);
  EXPECT_EQ(TextOf("Countdown").text, "Fight!");
  EXPECT_TRUE(Shown("TapTap"));
}

TEST_F(BattleScene, AWonFightSlowsTheClockAndRestoresTheView) {
  const float fieldOfView = 45;
  OpenAndAttack();
  ASSERT_FLOAT_EQ(field().battleCam->fieldOfView, fieldOfView);
  while (world.clock().timeScale() == 1 && world.clock().unscaledTime() < 300) world.Step(kStep);
  // The loop above gives up after 300 unscaled seconds, so a fight that never ends fails here with
  // the scale still at 1 instead of hanging the test.
  EXPECT_FLOAT_EQ(world.clock().timeScale(), 0.2f) << "slow motion after the finishing blow";
  ASSERT_TRUE(RunUntilPanel());
  Seconds(2);
  EXPECT_FLOAT_EQ(world.clock().timeScale(), 1);
  EXPECT_NEAR(field().battleCam->fieldOfView, fieldOfView, 1e-3);
  EXPECT_EQ(Gauge().fillAmount(), 0);
}

TEST(HitPointText, NeverBelowZeroAndWrittenAsAmounts) {
  // Small values are cut to whole points, so 12.7 reads 12, while large ones are rounded to one
  // decimal: 9999999 reads 10.0M.
  EXPECT_EQ(HitPointText(-3, 180), "0/180");
  EXPECT_EQ(HitPointText(12.7f, 180), "12/180");
  EXPECT_EQ(HitPointText(2500000, 9999999), "2.5M/10.0M");
  EXPECT_EQ(HitPointText(146819344, 146819344), "146.8M/146.8M");
}

TEST_F(BattleScene, TheHitPointsOfAHighRungReadAsAmounts) {
  Ready(30, 30, 50);
  ASSERT_TRUE(Click("BattleButton"));
  // The exact maxima are checked beside the text, because 10.1M alone would also fit many other
  // values.
  EXPECT_EQ(field().maxEnemy, 10089349);
  EXPECT_EQ(TextOf("EnemyBarsPoints").text, "10.1M/10.1M");
  EXPECT_EQ(field().maxAlly, 33084094);
  EXPECT_EQ(TextOf("AllyBarsPoints").text, "33.1M/33.1M");
}

TEST(HitPointText, TheOtherNotationsWriteThePointsAsAmounts) {
  // The notation is process-wide: back to letters however the test ends.
  struct LettersAfter {
    ~LettersAfter() { SetCurrentNotation(Notation::Letters); }
  } lettersAfter;
  SetCurrentNotation(Notation::Scientific);
  EXPECT_EQ(HitPointText(-3, 229405235), "0/2.29e8");
  EXPECT_EQ(HitPointText(12.7f, 180), "12/180");
  SetCurrentNotation(Notation::Engineering);
  // Engineering keeps three digits and an exponent that is a multiple of three, so 9999999 rounds
  // up to 10.0E6.
  EXPECT_EQ(HitPointText(2500000, 9999999), "2.50E6/10.0E6");
}

}  // namespace
}  // namespace battle_test
