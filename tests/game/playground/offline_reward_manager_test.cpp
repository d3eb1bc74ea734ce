/*
 * Checks the reward for time away, from the saved login time to the gold that is finally credited.
 * ShowOfflineEarning turns that time and the field's levels into an amount, the seconds away times
 * the summed incomes times 0.01, and opens the popup if the minimum time is met. From there
 * GetReward pays the plain amount, while GetX3Reward goes through the ad bridge and pays according
 * to how the video ends. Gold is credited with a delay, so the tests let simulated time run before
 * they read it.
 */
#include "game/playground/offline_reward_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/locale.h"
#include "engine/ui/text.h"
#include "game/ads/ad_scene.h"
#include "game/core/game_values.h"
#include "game/core/new_reward.h"
#include "game/playground/monster_collections.h"

namespace playground_test {
namespace {

// Both the manager's clock and SavedAgo count from this one instant, so the time away is exact in
// every run.
constexpr std::int64_t kNow = 1'800'000'000;
// Incomes of levels 1 to 3 of this fixture's ladder; level 1 pays 2, as in the worked
// example of the design.
const std::vector<double> kIncomes{2, 10, 50};

// Counts failed ads as an observer of the manager sees them; other actions are ignored.
class AdFailRecorder : public IObserver {
 public:
  void OnNotify(GameAction action) override {
    if (action == GameAction::AdFail) ++adFails;
  }
  int adFails = 0;
};

// Writes the login time as text, as a save holds it. Parts of a second are cut off, and a negative
// argument gives a time after kNow, as when the clock was set back.
std::string SavedAgo(double seconds) {
  return engine::Locale::Current().FormatGeneral(
      engine::DateTime::FromEpochSeconds(kNow - static_cast<std::int64_t>(seconds)));
}

struct OfflineScene : ads_test::AdScene {
  explicit OfflineScene(double minTime = 60) {
    // Login times and amounts pass through text, so the locale is fixed to keep the results
    // independent of the machine.
    engine::Locale::SetCurrent(engine::Locale::EnUs());
    world.BeginBuild();
    values = &world.CreateObject("GameManager").AddComponent<GameValues>();
    auto& catalogue = values->gameObject().AddComponent<MonsterCollections>();
    for (std::size_t i = 0; i < kIncomes.size(); ++i) {
      Ally ally;
      // Levels count from 1 while the list counts from 0, so entry 0 is level 1 with income 2.
      ally.level = static_cast<int>(i) + 1;
      ally.income = kIncomes[i];
      catalogue.allies.push_back(ally);
    }
    world.CreateObject("RewardDisplay").AddComponent<NewReward>();
    canvas = &world.CreateObject("OfflineEarnings");
    offline = &world.CreateObject("OfflineRewards").AddComponent<OfflineRewardManager>();
    offline->canvas = canvas;
    offline->reward = &world.CreateObject("Reward", canvas).AddComponent<engine::Text>();
    offline->rewardX3 = &world.CreateObject("RewardX3", canvas).AddComponent<engine::Text>();
    offline->awayTime = &world.CreateObject("Away", canvas).AddComponent<engine::Text>();
    offline->minTime = minTime;
    offline->localClock = [] { return engine::DateTime::FromEpochSeconds(kNow); };
    // The popup starts hidden, so an active canvas later shows that an offer opened it.
    canvas->SetActive(false);
    world.EndBuild();
    offline->AddObserver(&recorder);
    RunFor(0.1f);
    // Zeroed after the components have started, so that later gold consists of credited rewards
    // alone.
    values->gold = 0;
  }

  // Gold once every pending reward has been credited.
  double CreditedGold() {
    // Rewards do not reach the gold at once; reading it without this wait could miss them.
    RunFor(2);
    return values->gold;
  }

  GameValues* values = nullptr;
  OfflineRewardManager* offline = nullptr;
  engine::GameObject* canvas = nullptr;
  AdFailRecorder recorder;
};

struct OfferCase {
  const char* name;
  std::string lastLogin;
  std::vector<int> field;
  double minTime;
  bool shown;
  // The expected amount before any tripling; it is 0 in the cases where the popup stays closed.
  double rewardGold;
};

class OfflineOffer : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfflineOffer, ComputesTheAmountAndOpensThePopup) {
  const OfferCase& c = GetParam();
  OfflineScene scene(c.minTime);
  scene.offline->ShowOfflineEarning(c.lastLogin, c.field);
  EXPECT_EQ(scene.canvas->activeSelf(), c.shown);
  EXPECT_DOUBLE_EQ(scene.offline->rewardGold, c.rewardGold);
  if (c.shown) {
    EXPECT_EQ(scene.offline->reward->text, GameValues::FormatNumber(c.rewardGold));
    EXPECT_EQ(scene.offline->rewardX3->text, GameValues::FormatNumber(c.rewardGold * 3));
  }
}

// Pads the list to the 16 platforms with 0, meaning empty, so a case names only the levels it
// needs.
std::vector<int> Field(std::vector<int> levels) {
  levels.resize(16, 0);
  return levels;
}

// Time counts for at most 12 h: 13 h of level 2 pay 43200 x 10 x 0.01 = 4320. An entry of -1 adds
// nothing, so {-1, 1} over 1000 s pays 20. An unreadable date counts as no time away, which meets
// a minimum of 0 but not one of 60; a login in the future opens nothing even with a minimum of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfflineOffer,
    ::testing::Values(
        // Two hours, three level-1 monsters of income 2: 7200 x 6 x 0.01.
        OfferCase{"workedExample", SavedAgo(7200), Field({1, 1, 1}), 60, true, 432},
        OfferCase{"thirteenHoursPayAsTwelve", SavedAgo(13 * 3600), Field({2}), 60, true, 43200 * 10 * 0.01},
        OfferCase{"clockSetBack", SavedAgo(-3600), Field({3}), 0, false, 0},
        OfferCase{"unreadableLastLogin", "not a date", Field({3}), 60, false, 0},
        OfferCase{"unreadableWithNoMinimum", "not a date", Field({3}), 0, true, 0},
        OfferCase{"emptyLastLogin", "", Field({3}), 60, false, 0},
        OfferCase{"allPlatformsEmpty", SavedAgo(7200), Field({}), 60, true, 0},
        OfferCase{"missingMonsterAddsNothing", SavedAgo(1000), Field({-1, 1}), 60, true, 1000 * 2 * 0.01},
        OfferCase{"highestLevelCounts", SavedAgo(1000), Field({3, 3}), 60, true, 1000 * 100 * 0.01},
        OfferCase{"belowTheMinimum", SavedAgo(59), Field({3}), 60, false, 0}),
    [](const auto& info) { return info.param.name; });

TEST(OfflineRewardManager, TheIncomeUpgradeDoesNotRaiseTheOffer) {
  OfflineScene scene;
  scene.values->incomeLevel = 10;
  // The prices and values that depend on the upgrade are refreshed first, so the unchanged offer
  // is not just due to stale numbers.
  scene.values->SetPrice();
  scene.offline->ShowOfflineEarning(SavedAgo(7200), Field({1, 1, 1}));
  // Two hours, three level-1 monsters of income 2: 7200 x 6 x 0.01, as at level 1.
  EXPECT_DOUBLE_EQ(scene.offline->rewardGold, 432);
}

TEST(OfflineRewardManager, SaysHowLongThePlayerWasAwayPastTheTwelveHourCap) {
  struct Case {
    double seconds;
    const char* shown;
  };
  // 11520 s are 3 h and 720 s, so 12 min; 45 min 59 s drops its seconds. The 13 h stay 13 in the
  // text although the payment stops at 12, and 60 s just meets the minimum.
  for (const Case& c : {Case{11520, "Away 3 h 12 min"}, Case{45 * 60 + 59, "Away 45 min"},
                        Case{13 * 3600, "Away 13 h 0 min"}, Case{60, "Away 1 min"}}) {
    OfflineScene scene;
    scene.offline->ShowOfflineEarning(SavedAgo(c.seconds), Field({1}));
    EXPECT_EQ(scene.offline->awayTime->text, c.shown) << c.seconds;
  }
}

TEST(OfflineRewardManager, LogsTheTotal) {
  OfflineScene scene;
  scene.offline->ShowOfflineEarning(SavedAgo(7200), Field({1, 1, 1}));
  EXPECT_EQ(scene.Logged("total: 432"), 1);
}

TEST(OfflineRewardManager, ThePlainCollectPaysTheAmountAndCloses) {
  OfflineScene scene;
  scene.offline->ShowOfflineEarning(SavedAgo(7200), Field({1, 1, 1}));
  scene.offline->GetReward();
  // The popup closes at once, before the gold has arrived.
  EXPECT_FALSE(scene.canvas->activeSelf());
  EXPECT_DOUBLE_EQ(scene.CreditedGold(), 432);
}

struct X3Case {
  const char* name;
  float fillRate;
  bool watch;
  // How many times the plain 432 is credited; 0 means nothing is paid.
  double paidTimes;
  bool stillOpen;
  int adFails;
};

class OfflineX3 : public ::testing::TestWithParam<X3Case> {};

TEST_P(OfflineX3, PaysThreeTimesOnlyAfterACompletedVideo) {
  const X3Case& c = GetParam();
  OfflineScene scene;
  // Set before Start(), so that the first video request already meets this rate.
  scene.sdk.simulation().fillRate = c.fillRate;
  scene.Start();
  scene.offline->ShowOfflineEarning(SavedAgo(7200), Field({1, 1, 1}));
  scene.offline->GetX3Reward();
  scene.RunFor(0.1f);
  // With a fill rate of 0 there is no ad to watch or close, and the outcome is left to the
  // manager.
  if (scene.sdk.shownAd()) c.watch ? scene.sdk.WatchToEnd() : scene.sdk.CloseShownAd();
  EXPECT_DOUBLE_EQ(scene.CreditedGold(), 432 * c.paidTimes);
  EXPECT_EQ(scene.canvas->activeSelf(), c.stillOpen);
  EXPECT_EQ(scene.recorder.adFails, c.adFails);
  // The loading mark must be gone after each outcome, or the bridge would still look busy to a
  // later request.
  EXPECT_FALSE(scene.bridge->loadingrewardad);
}

// A watched video pays 3 x 432 = 1296 and closes the popup. One closed early pays nothing and
// leaves the popup open for another choice. With no video the plain 432 is paid, the popup closes
// and one failure is reported.
INSTANTIATE_TEST_SUITE_P(Videos, OfflineX3,
                         ::testing::Values(X3Case{"watched", 1, true, 3, false, 0},
                                           X3Case{"closedEarly", 1, false, 0, true, 0},
                                           X3Case{"noVideo", 0, false, 1, false, 1}),
                         [](const auto& info) { return info.param.name; });

TEST(OfflineRewardManager, AfterAVideoClosedEarlyBothButtonsStillWork) {
  OfflineScene scene;
  scene.Start();
  scene.offline->ShowOfflineEarning(SavedAgo(7200), Field({1, 1, 1}));
  scene.offline->GetX3Reward();
  scene.RunFor(0.1f);
  scene.sdk.CloseShownAd();
  // Gives the bridge a second to load another video; the next request needs one ready.
  scene.RunFor(1);
  scene.offline->GetX3Reward();
  scene.RunFor(0.1f);
  ASSERT_NE(scene.sdk.shownAd(), nullptr) << "the reloaded video";
  scene.sdk.WatchToEnd();
  // Exactly 1296 in total: the video closed early added nothing, and the second one paid once.
  EXPECT_DOUBLE_EQ(scene.CreditedGold(), 432 * 3);
  EXPECT_FALSE(scene.canvas->activeSelf());
}

}  // namespace
}  // namespace playground_test
