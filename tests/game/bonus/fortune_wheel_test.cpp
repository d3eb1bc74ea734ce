/*
 * Checks the fortune wheel from its two plain functions, the sector draw and the sector angle, up
 * to whole spins in a WheelScene. Most spins give sector 0 the only weight, so the outcome is
 * fixed and the angles can be compared with exact numbers. TurnWheelButtonClick(true) starts a
 * free spin at once, while false first goes through a rewarded video and turns the wheel only
 * after the reward. FinishSpin then lets the turn end, and won lists the sectors paid. A test that
 * wants a video has to call ads.Start first.
 */
#include "game/bonus/fortune_wheel_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/base/date_time.h"
#include "game/bonus/wheel_scene.h"

namespace {

using bonus_test::WheelScene;

// Only the weight is set and the other fields keep their defaults. The position in the list is the
// sector number PickSector returns.
std::vector<FortuneWheelSector> SectorsWeighted(const std::vector<float>& weights) {
  std::vector<FortuneWheelSector> sectors(weights.size());
  for (std::size_t i = 0; i < weights.size(); ++i) sectors[i].Probability = weights[i];
  return sectors;
}

// r is on the scale of the summed weights, not 0 to 1: for 100, 100, 200 and 600 the draw runs
// from 0 to 1000.
struct PickCase {
  std::vector<float> weights;
  float r;
  int sector;
};

class PickSectorCases : public ::testing::TestWithParam<PickCase> {};

// The running sums of 100, 100, 200, 600 are 100, 200, 400, 1000. The comparison includes
// equality, so 200 still belongs to sector 1 and 200.01 goes to sector 2. A draw beyond the last
// sum falls back to sector 0.
TEST_P(PickSectorCases, TheFirstSectorWhoseRunningSumReachesTheDrawWins) {
  const PickCase& c = GetParam();
  EXPECT_EQ(PickSector(SectorsWeighted(c.weights), c.r), c.sector);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, PickSectorCases,
    ::testing::Values(PickCase{{0, 0, 0, 0}, 0, 0},                // all weights 0: r = 0 and sector 0
                      PickCase{{100, 100, 200, 600}, 200, 1},      // r equals the running sum after sector 1
                      PickCase{{100, 100, 200, 600}, 200.01f, 2},  // just past it
                      PickCase{{100, 100, 200, 600}, 0, 0},
                      PickCase{{100, 100, 200, 600}, 1000, 3},     // the top end of the draw
                      PickCase{{100, 100, 200, 600}, 1000.5f, 0},  // past every sum: only rounding gets here
                      PickCase{{0, 0, 5}, 0, 0}));                 // a weightless first sector still takes r = 0

// The division is between whole numbers, so the remainder is lost: 360 / 7 gives 51, and the
// seventh sector ends at 357 rather than 360. With eight sectors the share is exactly 45 and the
// last one ends at 360.
TEST(SectorAngle, WholeNumberShareOfTheCircleTimesThePlace) {
  for (int count : {7, 8}) {
    for (int index = 0; index < count; ++index) {
      EXPECT_EQ(SectorAngle(index, count), static_cast<float>((360 / count) * (index + 1)));
    }
  }
  EXPECT_EQ(SectorAngle(7, 8), 360);
  EXPECT_EQ(SectorAngle(6, 7), 357);
}

// Only sector 0 can win: every other weight is 0.
std::vector<float> OnlyFirstOfEight() { return {1, 0, 0, 0, 0, 0, 0, 0}; }

// Sector 0 of eight lies at 45 degrees, and 1780 are added for the turning, which gives 1825. That
// is five full turns and 25 degrees, so the wheel rests at 25.
TEST(FortuneWheel, EightSectorsWithSectorZeroRestAt25AndTheNextSpinStartsThere) {
  WheelScene scene(OnlyFirstOfEight());
  scene.wheel->TurnWheelButtonClick(true);
  EXPECT_EQ(scene.wheel->_finalAngle, 45 + 1780);
  scene.FinishSpin();
  EXPECT_FALSE(scene.wheel->_isStarted);
  EXPECT_EQ(scene.wheel->_startAngle, std::fmod(1825.0f, 360.0f));
  EXPECT_EQ(scene.wheel->_startAngle, 25);
  EXPECT_NEAR(scene.angle(), 25, 0.01);
  EXPECT_EQ(scene.won, std::vector<int>{0});

  // The next spin leaves from the resting angle and again turns at least 1780 degrees.
  scene.values->freespinTimer = 0;
  scene.wheel->TurnWheelButtonClick(true);
  // One step into the turn the easing has hardly moved the wheel, so an angle near 25 shows that
  // it did not jump back to 0.
  scene.RunFor(bonus_test::kStep);
  EXPECT_NEAR(scene.angle(), 25, 0.05);
  // The target is 1825 again, but the start is now 25 instead of 0, which leaves 1800 degrees to
  // turn.
  EXPECT_EQ(scene.wheel->_finalAngle - scene.wheel->_startAngle, 1800);
  scene.FinishSpin();
  EXPECT_NEAR(scene.angle(), 25, 0.01);
  EXPECT_EQ(scene.won, (std::vector<int>{0, 0}));
}

TEST(FortuneWheel, TheWheelEasesFromRestToRestOnThePickedSector) {
  WheelScene scene(OnlyFirstOfEight());
  scene.wheel->TurnWheelButtonClick(true);
  // The angle as the wheel shows it, unwrapped across full turns.
  std::vector<float> angles{scene.angle()};
  while (scene.wheel->_isStarted) {
    scene.RunFor(bonus_test::kStep);
    // The shown angle drops back at each full turn, so the loop below adds 360 until it fits the
    // last sample: after 359, a reading of 3 becomes 363. This works while the wheel turns less
    // than 180 degrees in a step.
    float next = scene.angle();
    while (next < angles.back() - 180) next += 360;
    angles.push_back(next);
  }
  // Guards the indexing below and makes sure there are enough samples to compare the ends of the
  // turn with its middle.
  ASSERT_GT(angles.size(), 200u);
  const std::size_t mid = angles.size() / 2;
  // The first and last differences leave out the outermost samples. Both must be under a twentieth
  // of the step at mid-turn, which a wheel turning at constant speed would fail.
  const float firstStep = angles[2] - angles[1];
  const float middleStep = angles[mid + 1] - angles[mid];
  const float lastStep = angles[angles.size() - 2] - angles[angles.size() - 3];
  EXPECT_GT(middleStep, 0);
  EXPECT_LT(firstStep, middleStep / 20);
  EXPECT_LT(lastStep, middleStep / 20);
  EXPECT_NEAR(angles.back(), 1825, 0.05);
}

TEST(FortuneWheel, ButtonsAreHiddenAndOffWhileTheWheelTurnsAndBackAfterwards) {
  WheelScene scene(OnlyFirstOfEight());
  scene.wheel->TurnWheelButtonClick(true);
  scene.RunFor(1);
  EXPECT_FALSE(scene.backShown());
  EXPECT_FALSE(scene.spinButtonOn(scene.wheel->btn_spin1));
  EXPECT_FALSE(scene.spinButtonOn(scene.wheel->btn_spin2));
  scene.FinishSpin();
  EXPECT_TRUE(scene.backShown());
  EXPECT_TRUE(scene.spinButtonOn(scene.wheel->btn_spin1));
  EXPECT_TRUE(scene.spinButtonOn(scene.wheel->btn_spin2));
}

// Follows the free button through a whole cooldown: label, interactable state and cover have to
// change together.
TEST(FortuneWheel, TheFreeButtonShowsTheCooldownAfterAFreeSpinAndSpinOnceItEnds) {
  WheelScene scene(OnlyFirstOfEight());
  EXPECT_EQ(scene.freeLabel(), "SPIN");
  // A click lands before the frame's ticks, as the pointer's does.
  scene.wheel->TurnWheelButtonClick(true);
  EXPECT_EQ(scene.values->freespinTimer, GameValues::kFreeSpinCooldown);
  scene.RunFor(bonus_test::kStep);
  EXPECT_EQ(scene.freeLabel(), "05:00");
  EXPECT_FALSE(scene.freeInteractable());
  EXPECT_TRUE(scene.coverOn());
  scene.RunFor(0.5f);
  EXPECT_EQ(scene.freeLabel(), "04:59");
  // Half a second has already gone, so a full cooldown more runs past the end. The timer must stop
  // at exactly 0 and not go negative.
  scene.RunFor(GameValues::kFreeSpinCooldown);
  EXPECT_EQ(scene.values->freespinTimer, 0);
  EXPECT_EQ(scene.freeLabel(), "SPIN");
  EXPECT_TRUE(scene.freeInteractable());
  EXPECT_FALSE(scene.coverOn());
}

TEST(FortuneWheel, AFreeSpinStoresTodaysDayOfTheYear) {
  WheelScene scene(OnlyFirstOfEight());
  const engine::DateTime today = engine::DateTime::Now();
  scene.wheel->TurnWheelButtonClick(true);
  // Counted from 1 January, which is day 1.
  using namespace std::chrono;
  const year_month_day date{year{today.year}, month{static_cast<unsigned>(today.month)},
                            day{static_cast<unsigned>(today.day)}};
  const year_month_day januaryFirst{year{today.year}, January, day{1}};
  // The + 1 makes 1 January day 1 instead of day 0. 1 March gives 60 in a common year and 61 in a
  // leap year.
  const int expected = (sys_days{date} - sys_days{januaryFirst}).count() + 1;
  EXPECT_EQ(scene.world().settings().GetInt("FreeSpin"), expected);
}

TEST(FortuneWheel, ThePopupMarksTheWheelOpenForTheInactivityCheck) {
  WheelScene scene(OnlyFirstOfEight());
  EXPECT_TRUE(scene.values->spining);
  scene.wheel->gameObject().SetActive(false);
  EXPECT_FALSE(scene.values->spining);
}

// The failure is reported within the click itself, with no frame run in between. The FinishSpin at
// the end shows that no turn was started after all.
TEST(FortuneWheel, APaidSpinWithoutAVideoRestoresTheButtonsAndRaisesAdFail) {
  WheelScene scene(OnlyFirstOfEight());  // the ad system has not started: no video
  scene.wheel->TurnWheelButtonClick(false);
  EXPECT_EQ(scene.failures->fails, 1);
  EXPECT_TRUE(scene.backShown());
  EXPECT_TRUE(scene.spinButtonOn(scene.wheel->btn_spin2));
  scene.FinishSpin();
  EXPECT_TRUE(scene.won.empty());
}

TEST(FortuneWheel, APaidSpinWhoseVideoIsClosedEarlyLeavesAUsablePopup) {
  WheelScene scene(OnlyFirstOfEight());
  scene.ads.Start();
  scene.wheel->TurnWheelButtonClick(false);
  scene.RunFor(0.05f);
  ASSERT_NE(scene.ads.sdk.shownAd(), nullptr);
  EXPECT_FALSE(scene.backShown());
  // Between the click and the end of the video the wheel is waiting, not turning, yet the buttons
  // are already hidden.
  EXPECT_TRUE(scene.wheel->waitingForVideo());
  scene.ads.sdk.CloseShownAd();
  scene.RunFor(bonus_test::kStep * 2);
  EXPECT_FALSE(scene.wheel->waitingForVideo());
  EXPECT_TRUE(scene.backShown());
  EXPECT_TRUE(scene.spinButtonOn(scene.wheel->btn_spin1));
  EXPECT_TRUE(scene.spinButtonOn(scene.wheel->btn_spin2));
  EXPECT_TRUE(scene.freeInteractable());  // the free spin was ready all along
  EXPECT_FALSE(scene.wheel->_isStarted);
  // Closing a video early is not an ad failure: the popup becomes usable again without AdFail
  // being raised.
  EXPECT_EQ(scene.failures->fails, 0);
  scene.FinishSpin();
  EXPECT_TRUE(scene.won.empty());
}

TEST(FortuneWheel, ARewardedPaidSpinTurnsOnceAndPaysOnce) {
  WheelScene scene(OnlyFirstOfEight());
  scene.ads.Start();
  scene.wheel->TurnWheelButtonClick(false);
  scene.RunFor(0.05f);
  ASSERT_TRUE(scene.ads.sdk.WatchToEnd());
  scene.RunFor(bonus_test::kStep);
  EXPECT_TRUE(scene.wheel->_isStarted);
  EXPECT_FALSE(scene.backShown());            // still turning
  EXPECT_EQ(scene.values->freespinTimer, 0);  // a paid spin leaves the free one alone
  scene.FinishSpin();
  // Leaves ten more seconds after the spin, so a second turn or a late second payment would show
  // up in won.
  scene.RunFor(10);
  EXPECT_EQ(scene.won, std::vector<int>{0});
  EXPECT_TRUE(scene.backShown());
}

}  // namespace
