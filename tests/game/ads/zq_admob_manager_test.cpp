/*
 * Runs the AdMob manager against a simulated ad SDK and checks which ads it requests, shows and
 * logs. A test sets the simulation first (fill rate, scripted fills, a failing show), brings the
 * manager up with Start or ZQ_GlobalRef::Init, then moves time on with RunFor and reads the SDK's
 * request log, the shown ad and the logged lines. Fill settings have to come before the start,
 * because the first loads follow directly from it. Pauses, grace periods and refreshes are tested
 * just before and just after their limit, so changing a delay in the manager means changing the
 * RunFor values here too.
 */
#include "game/ads/zq_admob_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ad_scene.h"

namespace ads_test {
namespace {

using adsdk::AdFormat;
using QUORIN::ZQ::ZQAdmobManager;

TEST(ZQAdmobManager, StartsTheSdkThenLoadsBannerInterstitialRewardedAndAppOpenInThatOrder) {
  AdScene scene;
  scene.Start();
  const auto& log = scene.sdk.requestLog();
  // One initialize entry plus four loads makes five. The assertion ends the test here, before the
  // indexing below could run past the end of a shorter log.
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(log[0].action, "initialize");
  const std::vector<AdFormat> order{AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen};
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(log[i + 1].action, "load");
    EXPECT_EQ(log[i + 1].format, order[i]);
  }
  // Entry 0 is the initialize and entry 1 the banner, so entry 2 is the interstitial's load.
  EXPECT_EQ(log[2].unitId, scene.manager().ID_InterstitialAd);
  EXPECT_TRUE(scene.sdk.raiseAdEventsOnGameThread());
  EXPECT_TRUE(scene.sdk.iosPauseOnBackground());
  // Each line must appear exactly once, so an event handler subscribed twice would fail here as
  // surely as a missing one.
  for (const char* line :
       {"[ADMOB]: admob initialized", "[ADMOB]: Requesting Banner ad.", "[ADMOB]: Banner ad loaded.",
        "[ADMOB]: Banner ad recorded an impression.", "[ADMOB]: Interstitial ad loaded.",
        "[ADMOB]: Rewarded ad loaded.", "[ADMOB]: AppOpen ad loaded. Please background the app and return.",
        "[ADMOB]: Banner ad received a paid event. (currency: USD, value: 1500",
        "mapping admob event triggers to ima event triggers"}) {
    EXPECT_EQ(scene.Logged(line), 1) << line;
  }
}

TEST(ZQAdmobManager, UnitIdsComeFromStoredSettingsWhenSet) {
  AdScene scene;
  // Stored before Start, because the manager must already have the custom id when it makes its
  // first rewarded request, entry 3 of the log.
  scene.world.settings().SetString("ID_RewardedAd", "/123,456/custom_rewarded");
  scene.Start();
  EXPECT_EQ(scene.manager().ID_RewardedAd, "/123,456/custom_rewarded");
  EXPECT_EQ(scene.Loads(AdFormat::Rewarded), 1);
  EXPECT_EQ(scene.sdk.requestLog()[3].unitId, "/123,456/custom_rewarded");
}

// Lets one test body cover three formats: pending reads the format's own flag on the manager,
// requestAgain calls its own load method. The app-open flag is the one called
// pendingSwitchRequest.
struct RetryUnit {
  const char* name;
  AdFormat format;
  std::function<bool(const ZQAdmobManager&)> pending;
  std::function<void(ZQAdmobManager&)> requestAgain;
};

class FailurePolicy : public ::testing::TestWithParam<RetryUnit> {};

// Traces the retry policy by load count. The first load and four immediate reloads make 5, the
// fifth failure starts the pause, a request made by hand during the pause makes 6, and the request
// at the end of the pause makes 7.
TEST_P(FailurePolicy, FourFailuresReloadAtOnceTheFifthWaitsTwentySeconds) {
  const RetryUnit& unit = GetParam();
  AdScene scene;
  // Every load fails from the first one on, so this has to be set before Init triggers the
  // loading.
  scene.sdk.simulation().fillRate = 0;
  QUORIN::ZQ::ZQ_GlobalRef::Init(scene.world);
  // Four immediate reloads after the first load, one latency each.
  scene.RunFor(kLatency * 5 + 0.3f);
  EXPECT_EQ(scene.Loads(unit.format), 5);
  EXPECT_TRUE(unit.pending(scene.manager()));

  // A failure while the pause is pending adds nothing.
  unit.requestAgain(scene.manager());
  // This second and the 17 below, with the 0.3 left over above, reach about 18.3 seconds into the
  // pause. The 2.5 after that pass the twenty-second mark.
  scene.RunFor(1);
  EXPECT_EQ(scene.Loads(unit.format), 6);
  scene.RunFor(17);
  EXPECT_EQ(scene.Loads(unit.format), 6) << "no request during the pause";
  EXPECT_TRUE(unit.pending(scene.manager()));
  // The request that ends the pause has to succeed. Another failure would be reloaded at once and
  // push the count past 7.
  scene.sdk.simulation().fillRate = 1;
  scene.RunFor(2.5f);
  EXPECT_EQ(scene.Loads(unit.format), 7) << "one request when the pause ends";
  EXPECT_FALSE(unit.pending(scene.manager()));
}

INSTANTIATE_TEST_SUITE_P(Units, FailurePolicy,
                         ::testing::Values(RetryUnit{
                                               "interstitial", AdFormat::Interstitial,
                                               [](const ZQAdmobManager& m) { return m.pendingInterstitialRequest; },
                                               [](ZQAdmobManager& m) { m.RequestAndLoadInterstitialAd(); }},
                                           RetryUnit{"rewarded", AdFormat::Rewarded,
                                                     [](const ZQAdmobManager& m) { return m.pendingRewardedRequest; },
                                                     [](ZQAdmobManager& m) { m.RequestAndLoadRewardedAd(); }},
                                           RetryUnit{"appOpen", AdFormat::AppOpen,
                                                     [](const ZQAdmobManager& m) { return m.pendingSwitchRequest; },
                                                     [](ZQAdmobManager& m) { m.RequestAndLoadAppOpenAd(); }}),
                         [](const auto& info) { return info.param.name; });

// Failures add up across a success: three before it and two after it reach the limit of five,
// although no more than three come in a row.
TEST(ZQAdmobManager, ASuccessDoesNotResetTheFailureCount) {
  AdScene scene;
  // Three errors, a success, then the ad is shown and closed, and two more errors.
  scene.sdk.simulation().scriptedFills[AdFormat::Interstitial] = {false, false, false, true, false, false, true};
  // Start uses up the first four scripted results, three failures and the success, which gives
  // four loads.
  scene.Start();
  EXPECT_EQ(scene.Loads(AdFormat::Interstitial), 4);
  EXPECT_EQ(scene.manager().failedInterstitialRequestAttempts, 3);
  scene.manager().ShowInterstitialAd();
  scene.RunFor(0.1f);
  scene.sdk.CloseShownAd();
  scene.RunFor(0.5f);
  // The reload after the close fails (4th), reloads at once, fails again (5th): pause.
  EXPECT_EQ(scene.Loads(AdFormat::Interstitial), 6);
  EXPECT_TRUE(scene.manager().pendingInterstitialRequest);
  // Reaching the fifth failure sets the count back to 0 as the pause begins, so the next round has
  // its full number of immediate reloads again.
  EXPECT_EQ(scene.manager().failedInterstitialRequestAttempts, 0);
  scene.RunFor(20);
  EXPECT_EQ(scene.Loads(AdFormat::Interstitial), 7);
}

// Checks both sides of the expiry limit: at 14,399 seconds the ad is still available, at exactly
// 14,400 it is stale.
TEST(ZQAdmobManager, AnAppOpenAdExpiresFourHoursAfterItLoaded) {
  AdScene scene;
  engine::DateTime now = engine::DateTime::FromEpochSeconds(1'800'000'000);
  scene.world.Service<adsdk::MobileAds>();
  QUORIN::ZQ::ZQ_GlobalRef::Init(scene.world);
  // Has to be in place before the ad loads, since its age counts from that moment. The lambda
  // holds now by reference, so the assignments below move the manager's clock, while RunFor leaves
  // it alone.
  scene.manager().localClock = [&now] { return now; };
  scene.RunFor(6);  // past the grace after initialisation
  ASSERT_EQ(scene.Loads(AdFormat::AppOpen), 1);

  now = engine::DateTime::FromEpochSeconds(1'800'000'000 + 4 * 3600 - 1);
  EXPECT_TRUE(scene.manager().IsAppOpenAdAvailable());

  now = engine::DateTime::FromEpochSeconds(1'800'000'000 + 4 * 3600);
  // Pause(false) is the return to the app, the moment at which the manager tries to show an
  // app-open ad.
  scene.world.ApplicationPause(false);
  EXPECT_EQ(scene.Logged("[ADMOB]: appopen ad is not ready yet."), 1);
  EXPECT_EQ(scene.manager().failedSwitchRequestAttempts, 1) << "a stale ad counts as a failure";
  // One failure is below the limit of five, so the reload is requested at once, with no pause.
  EXPECT_EQ(scene.Loads(AdFormat::AppOpen), 2) << "and a new one is requested";
  EXPECT_EQ(scene.sdk.shownAd(), nullptr);
}

struct ReturnCase {
  const char* name;
  float secondsAfterInitialisation;
  bool shows;
};

class ReturnToTheApp : public ::testing::TestWithParam<ReturnCase> {};

// The two pause calls play one trip to the background and back. The cases at 4.5 and 5.5 seconds
// lie on either side of the grace, and the one at 0 returns before any time has passed.
TEST_P(ReturnToTheApp, ShowsAnAppOpenAdOnlyAfterTheGraceAfterInitialisation) {
  AdScene scene;
  QUORIN::ZQ::ZQ_GlobalRef::Init(scene.world);
  scene.RunFor(GetParam().secondsAfterInitialisation);
  scene.world.ApplicationPause(true);
  scene.world.ApplicationPause(false);
  scene.RunFor(0.1f);
  const adsdk::FullScreenAd* shown = scene.sdk.shownAd();
  EXPECT_EQ(shown != nullptr, GetParam().shows);
  if (shown) {
    EXPECT_EQ(shown->format(), AdFormat::AppOpen);
    EXPECT_EQ(scene.world.clock().timeScale(), 1) << "an app-open ad does not stop the game clock";
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, ReturnToTheApp,
                         ::testing::Values(ReturnCase{"beforeInitialisation", 0, false},
                                           ReturnCase{"withinFiveSeconds", 4.5f, false},
                                           ReturnCase{"afterFiveSeconds", 5.5f, true}),
                         [](const auto& info) { return info.param.name; });

// A full-screen ad that closed, or failed to show, holds back app-open ads for two seconds.
class AfterAFullScreenAd : public ::testing::TestWithParam<bool> {};

// The parameter chooses how the interstitial ends. The first return comes about 1.6 seconds later
// and must show nothing; the second comes after more than two seconds and must show the app-open
// ad.
TEST_P(AfterAFullScreenAd, NoAppOpenAdWithinTwoSeconds) {
  const bool failsToShow = GetParam();
  AdScene scene;
  scene.Start();
  // Gets past the five-second grace after initialisation, which would otherwise hold the ad back
  // too and hide what is being tested.
  scene.RunFor(6);
  scene.sdk.simulation().failNextShow = failsToShow;
  scene.manager().ShowInterstitialAd();
  scene.RunFor(0.1f);
  // An ad that failed to show is not on screen, so there is nothing to close in that case.
  if (!failsToShow) scene.sdk.CloseShownAd();
  scene.RunFor(1.5f);
  scene.world.ApplicationPause(false);
  scene.RunFor(0.1f);
  EXPECT_EQ(scene.sdk.shownAd(), nullptr);
  scene.RunFor(0.6f);
  scene.world.ApplicationPause(false);
  scene.RunFor(0.1f);
  ASSERT_NE(scene.sdk.shownAd(), nullptr);
  EXPECT_EQ(scene.sdk.shownAd()->format(), AdFormat::AppOpen);
}

INSTANTIATE_TEST_SUITE_P(Ends, AfterAFullScreenAd, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "failedToShow" : "closed"; });

struct BannerCase {
  const char* name;
  float fillRate;
};

class BannerCycle : public ::testing::TestWithParam<BannerCase> {};

// Loaded and failed banners keep the same schedule, without the immediate reloads of the other
// formats. Over the 60 seconds run here, three refreshes join the first load, which makes 4.
TEST_P(BannerCycle, TheBannerIsRequestedAgainTwentySecondsAfterEachResult) {
  AdScene scene;
  scene.sdk.simulation().fillRate = GetParam().fillRate;
  scene.Start();
  EXPECT_EQ(scene.Loads(AdFormat::Banner), 1);
  scene.RunFor(19.5f);
  EXPECT_EQ(scene.Loads(AdFormat::Banner), 1);
  scene.RunFor(0.5f);
  EXPECT_EQ(scene.Loads(AdFormat::Banner), 2);
  scene.RunFor(40);
  EXPECT_EQ(scene.Loads(AdFormat::Banner), 4);
}

INSTANTIATE_TEST_SUITE_P(Results, BannerCycle, ::testing::Values(BannerCase{"loaded", 1}, BannerCase{"failed", 0}),
                         [](const auto& info) { return info.param.name; });

// The close schedules its own request beside the one already due from the load, and neither
// replaces the other: 1 first load + 2 scheduled = 3.
TEST(ZQAdmobManager, AClosedBannerAddsOneMoreScheduledRequest) {
  AdScene scene;
  scene.Start();
  ASSERT_TRUE(scene.sdk.ClickBanner());
  scene.RunFor(0.1f);
  EXPECT_EQ(scene.Logged("[ADMOB]: Banner ad recorded a click."), 1);
  EXPECT_EQ(scene.Logged("[ADMOB]: Banner ad closed."), 1);
  scene.RunFor(20);
  EXPECT_EQ(scene.Loads(AdFormat::Banner), 3) << "the load's refresh and the close's";
}

TEST(ZQAdmobManager, ShowRewardedAdWithNothingLoadedFailsBeforeItReturns) {
  AdScene scene;
  scene.sdk.simulation().fillRate = 0;
  scene.Start();
  int failures = 0;
  // Added after Start, so nothing raised while the scene was starting is counted.
  scene.manager().OnAdFailedToLoadEvent.Add(*scene.facade, [&] { ++failures; });
  QUORIN::ZQ::ZQ_GlobalRef::ADMOB_REWARDED = true;
  // No time runs between this call and the checks, so the event, the cleared flag and the log line
  // must all come from inside the call. The flag was set by hand to make its clearing visible.
  EXPECT_FALSE(scene.manager().ShowRewardedAd());
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(QUORIN::ZQ::ZQ_GlobalRef::ADMOB_REWARDED);
  EXPECT_EQ(scene.Logged("[ADMOB]: Rewarded ad is not ready yet."), 1);
}

TEST(ZQAdmobManager, AnInterstitialThatIsNotReadyLogsAndLoadsNothing) {
  AdScene scene;
  scene.sdk.simulation().fillRate = 0;
  scene.Start();
  scene.RunFor(25);
  // Time stands still from here to the last check, so a retry cannot change the count; only a
  // request made by LoadAdNormal itself could.
  const int loads = scene.Loads(AdFormat::Interstitial);
  scene.bridge->LoadAdNormal(0);
  EXPECT_EQ(scene.Logged("[ADMOB]: Interstitial ad is not ready yet."), 1);
  EXPECT_EQ(scene.Loads(AdFormat::Interstitial), loads);
}

TEST(ZQAdmobManager, AWatchedVideoLogsItsRewardAndIsReloadedAfterItsClose) {
  AdScene scene;
  scene.Start();
  EXPECT_TRUE(scene.manager().ShowRewardedAd());
  scene.RunFor(0.1f);
  scene.sdk.WatchToEnd();
  scene.RunFor(0.05f);
  EXPECT_EQ(scene.Logged("[ADMOB]: Rewarded ad granted a reward: 10"), 1);
  EXPECT_EQ(scene.Logged("[ADMOB]: Rewarded ad closed."), 1);
  EXPECT_EQ(scene.Loads(AdFormat::Rewarded), 2);
  // The reload was requested at the close but needs its latency before an ad can be shown again.
  scene.RunFor(0.2f);
  EXPECT_TRUE(scene.manager().CanShowRewardedAd());
}

}  // namespace
}  // namespace ads_test

namespace ads_test {
namespace {

// kind is the word the manager puts in its log lines: "Rewarded" gives "[ADMOB]: Rewarded ad
// closed."
struct CycleCase {
  const char* name;
  const char* kind;
  std::function<void(QUORIN::ZQ::ZQAdmobManager&)> show;
};

class ShowCycleLog : public ::testing::TestWithParam<CycleCase> {};

// Plays one show that is clicked and closed, then one that fails. As each line may appear only
// once, the failed show must not log an opening, an impression, a click or a payment.
TEST_P(ShowCycleLog, LogsEveryStepOfAShowAndOfAFailedShow) {
  const std::string kind = GetParam().kind;
  AdScene scene;
  scene.Start();
  scene.RunFor(6);
  GetParam().show(scene.manager());
  scene.RunFor(0.1f);
  ASSERT_TRUE(scene.sdk.ClickShownAd());
  scene.RunFor(0.05f);
  scene.sdk.CloseShownAd();
  scene.RunFor(2.5f);  // past the showing flag's reset, which holds back app-open ads
  // Set only now, because the first show has to succeed.
  scene.sdk.simulation().failNextShow = true;
  GetParam().show(scene.manager());
  scene.RunFor(0.1f);
  for (const std::string& line :
       {kind + " ad opening.", kind + " ad recorded an impression.", kind + " ad recorded a click.",
        kind + " ad received a paid event. (currency: USD, value: 1500", kind + " ad closed.",
        kind + " ad failed to show with error: The ad could not be shown."}) {
    EXPECT_EQ(scene.Logged("[ADMOB]: " + line), 1) << line;
  }
  EXPECT_EQ(scene.Logged("[ADMOB]: Requesting " + kind + " ad."), 3) << "at start, after the close, after the failure";
}

INSTANTIATE_TEST_SUITE_P(
    Units, ShowCycleLog,
    ::testing::Values(CycleCase{"interstitial", "Interstitial",
                                [](QUORIN::ZQ::ZQAdmobManager& m) { m.ShowInterstitialAd(); }},
                      CycleCase{"rewarded", "Rewarded", [](QUORIN::ZQ::ZQAdmobManager& m) { m.ShowRewardedAd(); }},
                      CycleCase{"appOpen", "AppOpen", [](QUORIN::ZQ::ZQAdmobManager& m) { m.ShowAppOpenAd(); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ads_test
