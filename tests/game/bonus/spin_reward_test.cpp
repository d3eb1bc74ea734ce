/*
 * Checks what each wheel prize pays and the upgrade price that gold prizes are based on. The table
 * calls the eight SpinReward actions through member pointers and compares gold, floating text,
 * sound and boost timers. Gold arrives by two routes, at once or through the reward display after
 * a delay, so it is read both right after the action and two seconds later.
 */
#include "game/bonus/spin_reward.h"

#include <gtest/gtest.h>

#include "game/bonus/wheel_scene.h"

namespace {

using bonus_test::WheelScene;

// The prize base on a new game: the income upgrade at 55,000 is the dearest.
constexpr float kBase = 55000;

// A zero means the action must leave that value alone; Reward3 is all zeros and has to change none
// of them.
struct PrizeCase {
  const char* name;
  void (SpinReward::*action)();
  float goldShown;   // paid through the reward display, credited 1.9 s later
  float goldAtOnce;  // straight into gold, shown nowhere
  float speedSeconds;
  float mergeSeconds;
};

class Prizes : public ::testing::TestWithParam<PrizeCase> {};

TEST_P(Prizes, EachActionPaysItsPrize) {
  const PrizeCase& c = GetParam();
  WheelScene scene({1});
  ASSERT_EQ(GetMostValuedUpgrade(*scene.values), kBase);
  const double before = scene.values->gold;
  const std::size_t soundsBefore = scene.soundsPlayed();
  (scene.prizes->*c.action)();
  // Gold sent through the reward display must not be credited yet, so only the immediate part may
  // show here.
  EXPECT_EQ(scene.values->gold, before + static_cast<double>(c.goldAtOnce));
  const bool shown = c.goldShown > 0;
  EXPECT_EQ(static_cast<bool>(scene.reward->clone), shown) << "floating text";
  EXPECT_EQ(scene.soundsPlayed() > soundsBefore, shown) << "reward sound";
  // Just past the 1.9 seconds after which the display credits its gold.
  scene.RunFor(2);
  EXPECT_EQ(scene.values->gold, before + static_cast<double>(c.goldAtOnce) + static_cast<double>(c.goldShown));
  EXPECT_EQ(scene.boosts->speedTimer, c.speedSeconds);
  EXPECT_EQ(scene.boosts->mergeTimer, c.mergeSeconds);
}

INSTANTIATE_TEST_SUITE_P(Actions, Prizes,
                         ::testing::Values(PrizeCase{"Reward1", &SpinReward::Reward1, 0, 0, 30, 0},
                                           PrizeCase{"Reward2", &SpinReward::Reward2, kBase * 0.5f, 0, 0, 0},
                                           PrizeCase{"Reward3", &SpinReward::Reward3, 0, 0, 0, 0},
                                           PrizeCase{"Reward4", &SpinReward::Reward4, 0, 0, 0, 30},
                                           PrizeCase{"Reward5", &SpinReward::Reward5, kBase * 5, 0, 0, 0},
                                           PrizeCase{"Reward6", &SpinReward::Reward6, kBase * 3, 0, 0, 0},
                                           PrizeCase{"Reward7", &SpinReward::Reward7, 0, kBase * 3, 0, 0},
                                           PrizeCase{"Reward8", &SpinReward::Reward8, kBase / 5, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<PrizeCase>& info) { return std::string(info.param.name); });

// Each boost adds 30 seconds to the timer instead of restarting it: 12.5 + 30 + 30 = 72.5.
TEST(SpinReward, BoostsAddToWhatIsLeft) {
  WheelScene scene({1});
  scene.boosts->speedTimer = 12.5f;
  scene.prizes->Reward1();
  scene.prizes->Reward1();
  EXPECT_EQ(scene.boosts->speedTimer, 72.5f);
}

// Prices are doubles but the base is a float. Near 1e9 neighbouring floats are 64 apart, so the
// extra 1 is lost and the expected value needs the same cast.
TEST(SpinReward, ThePrizeBaseIsTheDearestNextUpgradeInSinglePrecision) {
  WheelScene scene({1});
  scene.values->nextSpeedPrice = 1e9 + 1;  // not a float: rounds to 1e9
  EXPECT_EQ(GetMostValuedUpgrade(*scene.values), static_cast<float>(1e9 + 1));
  // A different upgrade is now the dearest, so the base must move to its price, which a float
  // holds exactly.
  scene.values->nextMonsterPrice = 2e9;
  EXPECT_EQ(GetMostValuedUpgrade(*scene.values), 2e9f);
}

}  // namespace
