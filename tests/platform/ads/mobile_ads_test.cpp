/*
 * Plays an app that loads and shows ads against a simulated ad service living in a stepped world.
 * Loads and shows are only asked for by a call; their callbacks arrive from later frames, so the
 * tests run frames between asking and checking. The fields of simulation() decide latency, fill,
 * failures and how the viewer behaves. Full-screen callbacks are written to one list of texts,
 * which lets a test compare their order as a whole, while requestLog() tells how the service
 * itself recorded the outcome.
 */
#include "platform/ads/mobile_ads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/interface_events.h"
#include "engine/ui/text.h"
#include "platform/ads/ad_overlay.h"

namespace adsdk {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// A fresh world, ad service and event list for each test, with loads taking half a second unless a
// test says otherwise. The recording callbacks capture this object, so it has to stay in place for
// as long as they can be called.
struct Sdk {
  Sdk() {
    world.log().SetEcho(false);
    ads.simulation().loadLatency = 0.5f;
  }
  void RunFor(float seconds) {
    // Rounded, because a float quotient can land just under a whole number and a plain cast would
    // then lose a frame. For example, 0.5 seconds is 30 frames.
    const int frames = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < frames; ++i) world.Step(kStep);
  }
  std::shared_ptr<RewardedAd> LoadRewarded() {
    std::shared_ptr<RewardedAd> loaded;
    RewardedAd::Load(ads, "unit/rewarded", {},
                     [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { loaded = std::move(ad); });
    // The callback writes to a local variable, so the wait must cover the whole latency: 36 frames
    // with the default here. The result stays null when the load brings no ad.
    RunFor(ads.simulation().loadLatency + 0.1f);
    return loaded;
  }
  // Every callback of a full-screen ad, in the order they came.
  void Listen(FullScreenAd& ad) {
    ad.OnAdFullScreenContentOpened = [this] { events.push_back("opened"); };
    ad.OnAdFullScreenContentClosed = [this] { events.push_back("closed"); };
    ad.OnAdFullScreenContentFailed = [this](const AdError& e) { events.push_back("failed: " + e.GetMessage()); };
    ad.OnAdImpressionRecorded = [this] { events.push_back("impression"); };
    ad.OnAdClicked = [this] { events.push_back("click"); };
    // Currency and amount go into one text, such as "paid USD 1500".
    ad.OnAdPaid = [this](const AdValue& v) {
      events.push_back("paid " + v.CurrencyCode + " " + std::to_string(v.Value));
    };
  }
  std::function<void(const Reward&)> RecordReward() {
    // The cast to int keeps decimals out of the text, so that it reads "reward 10".
    return [this](const Reward& r) { events.push_back("reward " + std::to_string(static_cast<int>(r.Amount))); };
  }

  // Must stay above the ad service, which is fetched from it: members are initialised in the order
  // they are declared.
  engine::World world;
  MobileAds& ads = world.Service<MobileAds>();
  std::vector<std::string> events;
};

TEST(MobileAds, InitialisationCompletesOnALaterFrameAfterItsLatency) {
  Sdk sdk;
  sdk.ads.simulation().initLatency = 0.5f;
  int completions = 0;
  sdk.ads.Initialize([&] { ++completions; });
  EXPECT_EQ(completions, 0) << "never inside the call";
  // 0.4 seconds is short of the latency of 0.5; the next 0.2 carry the total past it.
  sdk.RunFor(0.4f);
  EXPECT_EQ(completions, 0);
  sdk.RunFor(0.2f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(sdk.ads.initialized());
  ASSERT_EQ(sdk.ads.requestLog().size(), 1u);
  EXPECT_EQ(sdk.ads.requestLog()[0].outcome, "initialized");
}

// One way a load can end. An empty load is neither a success nor a failure: the callback comes
// with no ad and no error. The name becomes part of the test's name, so it may hold only letters
// and digits.
struct LoadCase {
  const char* name;
  float fillRate;
  bool empty;
  bool expectAd;
  bool expectError;
  const char* outcome;
};

class LoadOutcome : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadOutcome, ArrivesAfterTheLatencyAndIsLogged) {
  const LoadCase& c = GetParam();
  Sdk sdk;
  sdk.ads.simulation().fillRate = c.fillRate;
  sdk.ads.simulation().nextLoadEmpty = c.empty;
  int results = 0;
  bool gotAd = false;
  std::optional<AdError> gotError;
  InterstitialAd::Load(sdk.ads, "unit/inter", {},
                       [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
                         ++results;
                         gotAd = ad != nullptr;
                         gotError = error;
                       });
  sdk.RunFor(0.4f);
  EXPECT_EQ(results, 0);
  sdk.RunFor(0.2f);
  // Exactly one answer is allowed, whichever way the load ends.
  ASSERT_EQ(results, 1);
  EXPECT_EQ(gotAd, c.expectAd);
  EXPECT_EQ(gotError.has_value(), c.expectError);
  ASSERT_EQ(sdk.ads.requestLog().size(), 1u);
  const RequestRecord& record = sdk.ads.requestLog()[0];
  EXPECT_EQ(record.action, "load");
  EXPECT_EQ(record.format, AdFormat::Interstitial);
  EXPECT_EQ(record.unitId, "unit/inter");
  EXPECT_EQ(record.outcome, c.outcome);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, LoadOutcome,
                         ::testing::Values(LoadCase{"filled", 1, false, true, false, "filled"},
                                           LoadCase{"noFill", 0, false, false, true, "no fill"},
                                           LoadCase{"empty", 1, true, false, false, "empty"}),
                         [](const auto& info) { return info.param.name; });

TEST(MobileAds, AFillRateFillsAboutThatShareOfLoads) {
  Sdk sdk;
  sdk.ads.simulation().fillRate = 0.3f;
  sdk.ads.simulation().loadLatency = 0;
  int filled = 0;
  constexpr int kLoads = 2000;
  for (int i = 0; i < kLoads; ++i) {
    RewardedAd::Load(sdk.ads, "u", {},
                     [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { filled += ad ? 1 : 0; });
  }
  // Even without latency the answers come from the frame loop, so frames have to pass before
  // counting.
  sdk.world.Step(kStep);
  sdk.world.Step(kStep);
  // About 600 of 2000 loads should fill. With independent draws the share varies by about 0.01
  // (one standard deviation), so a margin of 0.05 leaves room for chance.
  EXPECT_NEAR(filled / static_cast<double>(kLoads), 0.3, 0.05);
}

TEST(MobileAds, AWatchedRewardedVideoRewardsBeforeItCloses) {
  Sdk sdk;
  auto ad = sdk.LoadRewarded();
  ASSERT_TRUE(ad);
  sdk.Listen(*ad);
  EXPECT_TRUE(ad->CanShowAd());
  ad->Show(sdk.RecordReward());
  EXPECT_FALSE(ad->CanShowAd()) << "an ad is shown once";
  EXPECT_TRUE(sdk.events.empty()) << "callbacks come from the frame loop";
  // The ad opens in this frame. WatchToEnd acts on the ad being shown, so it has to come after it.
  sdk.world.Step(kStep);
  ASSERT_NE(sdk.ads.shownAd(), nullptr);
  sdk.ads.WatchToEnd();
  sdk.world.Step(kStep);
  // The reward has to come before the close, so an app may decide in its closed handler whether
  // one was earned.
  EXPECT_EQ(sdk.events, (std::vector<std::string>{"opened", "impression", "paid USD 1500", "reward 10", "closed"}));
  EXPECT_EQ(sdk.ads.requestLog().back().outcome, "watched: rewarded");
}

TEST(MobileAds, ARewardedVideoClosedEarlyGrantsNothing) {
  Sdk sdk;
  auto ad = sdk.LoadRewarded();
  sdk.Listen(*ad);
  ad->Show(sdk.RecordReward());
  // Far from the end: the overlay test below reads a countdown of 15 for the same kind of ad.
  sdk.RunFor(2);
  ASSERT_TRUE(sdk.ads.CloseShownAd());
  sdk.RunFor(1);
  EXPECT_EQ(sdk.events, (std::vector<std::string>{"opened", "impression", "paid USD 1500", "closed"}));
  EXPECT_EQ(sdk.ads.requestLog().back().outcome, "closed early: no reward");
}

TEST(MobileAds, TheCountdownRunsOnRealTimeWhileTheGameClockStands) {
  Sdk sdk;
  sdk.ads.simulation().viewer = Viewer::WatchToEnd;
  sdk.ads.simulation().rewardedSeconds = 3;
  auto ad = sdk.LoadRewarded();
  sdk.Listen(*ad);
  ad->Show(sdk.RecordReward());
  sdk.world.Step(kStep);
  // Stopped only once the ad is up. From here scaled time stands still, so a countdown fed by it
  // would stay near 3.
  sdk.world.clock().SetTimeScale(0);
  sdk.RunFor(2.5f);
  EXPECT_NE(sdk.ads.shownAd(), nullptr);
  // About 2.5 of 3 seconds have passed; the tolerance of 0.05 is three frames.
  EXPECT_NEAR(sdk.ads.shownSecondsLeft(), 0.5f, 0.05f);
  sdk.RunFor(1);
  EXPECT_EQ(sdk.ads.shownAd(), nullptr);
  EXPECT_EQ(sdk.events.back(), "closed");
  EXPECT_EQ(sdk.events[sdk.events.size() - 2], "reward 10");
}

TEST(MobileAds, AViewerWhoClosesEarlyNeverEarnsTheReward) {
  Sdk sdk;
  sdk.ads.simulation().viewer = Viewer::CloseEarly;
  // Here the simulated viewer closes the ad after a second by itself, where the earlier test calls
  // CloseShownAd.
  sdk.ads.simulation().closeEarlyAfter = 1;
  auto ad = sdk.LoadRewarded();
  sdk.Listen(*ad);
  ad->Show(sdk.RecordReward());
  sdk.RunFor(1.5f);
  EXPECT_EQ(sdk.ads.shownAd(), nullptr);
  EXPECT_EQ(sdk.events.back(), "closed");
  EXPECT_EQ(std::count(sdk.events.begin(), sdk.events.end(), "reward 10"), 0);
}

// One cause of a failed show. The arrange step gets an ad that has already loaded, so the cause
// can touch only the showing.
struct ShowFailureCase {
  const char* name;
  std::function<void(Sdk&, RewardedAd&)> arrange;
  const char* message;
};

class ShowFailure : public ::testing::TestWithParam<ShowFailureCase> {};

TEST_P(ShowFailure, ReportsFailedToShowAndNeverOpens) {
  Sdk sdk;
  auto ad = sdk.LoadRewarded();
  GetParam().arrange(sdk, *ad);
  sdk.events.clear();
  // Listening starts after the arrange step, because some causes show an ad themselves and those
  // callbacks must not be recorded.
  sdk.Listen(*ad);
  ad->Show(sdk.RecordReward());
  sdk.RunFor(0.5f);
  // The failure has to be the whole list: no opening, no impression and no reward beside it.
  EXPECT_EQ(sdk.events, (std::vector<std::string>{std::string("failed: ") + GetParam().message}));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, ShowFailure,
    ::testing::Values(ShowFailureCase{"nextShowFails",
                                      [](Sdk& s, RewardedAd&) { s.ads.simulation().failNextShow = true; },
                                      "The ad could not be shown."},
                      ShowFailureCase{"failureRate",
                                      [](Sdk& s, RewardedAd&) { s.ads.simulation().showFailureRate = 1; },
                                      "The ad could not be shown."},
                      ShowFailureCase{"destroyed", [](Sdk&, RewardedAd& ad) { ad.Destroy(); }, "The ad was destroyed."},
                      ShowFailureCase{"alreadyShown",
                                      [](Sdk& s, RewardedAd& ad) {
                                        ad.Show(nullptr);
                                        s.world.Step(kStep);
                                        // Closed again, with a frame to settle, so that no ad is
                                        // on screen. The refusal then has to come from this ad
                                        // having been used, not from another one showing.
                                        s.ads.CloseShownAd();
                                        s.world.Step(kStep);
                                      },
                                      "The ad has already been shown."},
                      ShowFailureCase{"anotherAdShowing",
                                      [](Sdk& s, RewardedAd&) {
                                        // This pointer is gone when the step returns, but the ad
                                        // is still expected to count as showing.
                                        auto other = s.LoadRewarded();
                                        other->Show(nullptr);
                                        s.world.Step(kStep);
                                      },
                                      "Another full-screen ad is already showing."}),
    [](const auto& info) { return info.param.name; });

TEST(MobileAds, TheOverlayShowsTheAdAndItsCloseControlEndsIt) {
  Sdk sdk;
  sdk.world.screen() = {540, 960};
  auto& events = sdk.world.Service<engine::InterfaceEvents>();
  auto ad = sdk.LoadRewarded();
  sdk.Listen(*ad);
  ad->Show(sdk.RecordReward());
  sdk.RunFor(0.1f);
  engine::GameObject* overlay = sdk.world.Find("AdOverlay");
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(sdk.world.Find("AdLabel")->GetComponent<engine::Text>()->text, "Advertisement");
  EXPECT_NE(sdk.world.Find("AdNoteDetail")->GetComponent<engine::Text>()->text.find("forgoes the reward"),
            std::string::npos);
  // About 14.9 seconds are left, so the countdown does not cut the fraction off, which would give
  // 14.
  EXPECT_EQ(sdk.world.Find("AdCountdown")->GetComponent<engine::Text>()->text, "15");
  // The click goes through the interface events to the control itself, without calling
  // CloseShownAd.
  ASSERT_TRUE(events.Click(*sdk.world.Find("AdClose")));
  sdk.RunFor(0.1f);
  EXPECT_EQ(sdk.world.Find("AdOverlay"), nullptr);
  EXPECT_EQ(sdk.events.back(), "closed");
}

TEST(MobileAds, ALoadedBannerIsAStripAtTheBottomUntilDestroyed) {
  Sdk sdk;
  auto view = BannerView::Create(sdk.ads, "unit/banner", AdSize::AnchoredAdaptive(ScreenOrientation::Portrait, 540),
                                 AdPosition::Bottom);
  int loaded = 0;
  view->OnBannerAdLoaded = [&] { ++loaded; };
  view->LoadAd({});
  // Still within the latency, so neither the view nor its objects may be visible yet.
  sdk.RunFor(0.1f);
  EXPECT_EQ(sdk.ads.visibleBanner(), nullptr);
  EXPECT_EQ(sdk.world.Find("AdBanner"), nullptr);
  sdk.RunFor(0.5f);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(sdk.ads.visibleBanner(), view.get());
  ASSERT_NE(sdk.world.Find("BannerStrip"), nullptr);
  view->Destroy();
  sdk.RunFor(0.1f);
  EXPECT_EQ(sdk.world.Find("AdBanner"), nullptr);
}

TEST(MobileAds, ADestroyedBannerHearsNoLateResult) {
  Sdk sdk;
  auto view = BannerView::Create(sdk.ads, "unit/banner", {540, 67}, AdPosition::Bottom);
  int results = 0;
  view->OnBannerAdLoaded = [&] { ++results; };
  view->OnBannerAdLoadFailed = [&](const AdError&) { ++results; };
  view->LoadAd({});
  // Destroyed while the load is under way. The second that follows is longer than the latency, so
  // a result that was not dropped would be counted.
  view->Destroy();
  sdk.RunFor(1);
  EXPECT_EQ(results, 0);
  EXPECT_EQ(sdk.ads.visibleBanner(), nullptr);
}

TEST(MobileAds, AThrowingCallbackIsLoggedAndTheRestStillArrive) {
  Sdk sdk;
  sdk.ads.simulation().loadLatency = 0;
  int later = 0;
  InterstitialAd::Load(sdk.ads, "a", {}, [](std::shared_ptr<InterstitialAd>, std::optional<AdError>) {
    // The exception has to be caught inside the frame loop. If it left the step, it would end this
    // test and the second load's callback would not be counted.
    throw std::runtime_error("boom");
  });
  InterstitialAd::Load(sdk.ads, "b", {}, [&](std::shared_ptr<InterstitialAd>, std::optional<AdError>) { ++later; });
  sdk.RunFor(0.1f);
  EXPECT_EQ(later, 1);
  const auto& lines = sdk.world.log().Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Ad callback failed: boom"), lines.end());
}

}  // namespace
}  // namespace adsdk
