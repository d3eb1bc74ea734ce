/*
 * Checks the level formulas for prices, experience target and reward, including the exact rounding
 * of single-precision arithmetic. SetPrice and SetExpAndReward read the level fields of a
 * GameValues and write the results back into it, so each test sets levels, calls both and compares
 * fields. Expected values are either plain numbers or come from ByTheFloatRule, which repeats the
 * calculation independently. The overflow tests find the level at which each result stops being
 * finite.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/game_values.h"

namespace {

// The single-precision rule worked by hand: the power by repeated multiplication in
// double (exact for these small exponents), rounded once to float, then a float product.
double ByTheFloatRule(double floatBase, int exponent, float factor) {
  double power = 1;
  for (int i = 0; i < exponent; ++i) power *= floatBase;
  // The inner cast is the one rounding of the power; the product is then rounded again as a float
  // before it widens to double.
  return static_cast<double>(static_cast<float>(power) * factor);
}

constexpr double kFloat36 = 3.5999999046325684;   // 3.6 in single precision
constexpr double kFloat03 = 0.30000001192092896;  // 0.3 in single precision

struct LevelRow {
  int level;
  double speedPrice, monsterPrice, incomePrice, nextEXP;
};

class PricesAndExperience : public ::testing::TestWithParam<LevelRow> {};

TEST_P(PricesAndExperience, FollowTheSinglePrecisionFormulas) {
  const LevelRow row = GetParam();
  GameValues values;
  values.speedLevel = values.monsterLevel = values.incomeLevel = values.level = row.level;
  values.SetPrice();
  values.SetExpAndReward();

  EXPECT_EQ(values.nextSpeedPrice, row.speedPrice);
  EXPECT_EQ(values.nextMonsterPrice, row.monsterPrice);
  EXPECT_EQ(values.nextIncomePrice, row.incomePrice);
  EXPECT_EQ(values.nextEXP, row.nextEXP);
  // The reward is compared in double with the widened float factor; the literal 0.3 would give a
  // slightly different product.
  EXPECT_EQ(values.reward, row.nextEXP * kFloat03);
}

// Each level multiplies the previous value: speed by 2, monster by 3.6, income by 3 and experience
// by 5. The exponent is level minus one, so level 3 income is 55000 × 9 = 495000. Only the 3.6 row
// needs the helper, as the other factors are whole numbers.
INSTANTIATE_TEST_SUITE_P(Levels1To3, PricesAndExperience,
                         ::testing::Values(LevelRow{1, 30000, 25000, 55000, 500},
                                           LevelRow{2, 60000, ByTheFloatRule(kFloat36, 1, 25000), 165000, 2500},
                                           LevelRow{3, 120000, ByTheFloatRule(kFloat36, 2, 25000), 495000, 12500}));

TEST(PricesAndExperienceWorkedValues, LevelTwoIsTheMultipleOfLevelOne) {
  GameValues one;
  one.speedLevel = one.monsterLevel = one.incomeLevel = one.level = 1;
  one.SetPrice();
  one.SetExpAndReward();
  GameValues two;
  two.speedLevel = two.monsterLevel = two.incomeLevel = two.level = 2;
  two.SetPrice();
  two.SetExpAndReward();

  EXPECT_EQ(one.reward, 500 * kFloat03);
  // 0.3 in single precision lies just above 0.3, so the reward is slightly more than 150.
  EXPECT_GT(one.reward, 150);
  EXPECT_EQ(two.nextMonsterPrice, 90000);  // 3.6 × 25000 rounds back to 90000 in float
  EXPECT_EQ(two.reward, 5 * one.reward);
}

// 3.6 squared rounds down to about 12.959999 as a float, and times 25000 that rounds to
// 323999.96875 instead of 324000.
TEST(PricesAndExperienceWorkedValues, SpawnLevelPriceAtLevelThreeIsBelowTheExactProduct) {
  GameValues values;
  values.speedLevel = values.incomeLevel = 1;
  values.monsterLevel = 3;
  values.SetPrice();
  EXPECT_LT(values.nextMonsterPrice, 25000 * kFloat36 * kFloat36);
  EXPECT_LT(values.nextMonsterPrice, 25000 * 3.6 * 3.6);
  EXPECT_GT(values.nextMonsterPrice, 25000 * 3.6 * 3.6 - 1);  // only slightly below
}

enum class Formula { Speed, Monster, Income, Experience };

struct OverflowRow {
  Formula formula;
  int firstInfiniteLevel;
};

double Evaluate(Formula formula, int level) {
  GameValues values;
  // The other formulas stay at level 1, so only the chosen one can become infinite.
  values.speedLevel = values.monsterLevel = values.incomeLevel = values.level = 1;
  switch (formula) {
    case Formula::Speed:
      values.speedLevel = level;
      break;
    case Formula::Monster:
      values.monsterLevel = level;
      break;
    case Formula::Income:
      values.incomeLevel = level;
      break;
    case Formula::Experience:
      values.level = level;
      break;
  }
  values.SetPrice();
  values.SetExpAndReward();
  switch (formula) {
    case Formula::Speed:
      return values.nextSpeedPrice;
    case Formula::Monster:
      return values.nextMonsterPrice;
    case Formula::Income:
      return values.nextIncomePrice;
    case Formula::Experience:
      return values.nextEXP;
  }
  // Not reached for the four named formulas; it gives the function a result on every path.
  return 0;
}

class FloatOverflow : public ::testing::TestWithParam<OverflowRow> {};

TEST_P(FloatOverflow, FormulaTurnsInfiniteExactlyAtTheNamedLevel) {
  const OverflowRow row = GetParam();
  EXPECT_TRUE(std::isfinite(Evaluate(row.formula, row.firstInfiniteLevel - 1)));
  EXPECT_TRUE(std::isinf(Evaluate(row.formula, row.firstInfiniteLevel)));
  // std::isinf also accepts negative infinity, which this rules out.
  EXPECT_GT(Evaluate(row.formula, row.firstInfiniteLevel), 0);
}

// A float ends just below 2^128. For speed, level 115 means 2^114 × 30000, about 2^128.9, which
// overflows, while level 114 gives about 2^127.9 and still fits. The power alone is finite in both
// cases; the product is what overflows.
INSTANTIATE_TEST_SUITE_P(Levels, FloatOverflow,
                         ::testing::Values(OverflowRow{Formula::Speed, 115}, OverflowRow{Formula::Monster, 63},
                                           OverflowRow{Formula::Income, 72}, OverflowRow{Formula::Experience, 53}));

}  // namespace
