/*
 * Checks how the bridge settles rewarded requests and how it stops the clock around full-screen
 * ads. A request either fails inside the call when no video is ready, or stays pending while the
 * ad opens and ends on later frames. Tests therefore check some results before stepping the world
 * and others after a few frames. The bridge holds one pending request at a time in loadingrewardad
 * and its two action fields, and these must be empty again once the request ends, even when
 * neither action ran.
 */
#include "game/ads/zq_ad_bridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ad_scene.h"

namespace ads_test {
namespace {

using QUORIN::ZQ::ZQAdBridge;

// What the actions of one request did.
struct Outcome {
  int completes = 0;
  int fails = 0;
  // The action captures this, so the Outcome must stay at its address until the request has
  // settled. That is why the cases receive their outcomes by reference.
  std::function<void()> complete() {
    return [this] { ++completes; };
  }
  std::function<void()> fail() {
    return [this] { ++fails; };
  }
};

// The two counts describe the first request only. The second request is expected to run neither of
// its actions in any case.
struct BridgeCase {
  const char* name;
  // Arranges the SDK, makes the request(s) and plays the viewer; returns the first
  // request's outcome.
  std::function<void(AdScene&, Outcome& first, Outcome& second)> play;
  int completes;
  int fails;
};

class BridgeOutcome : public ::testing::TestWithParam<BridgeCase> {};

TEST_P(BridgeOutcome, SettlesExactlyOnce) {
  const BridgeCase& c = GetParam();
  AdScene scene;
  scene.Start();
  Outcome first, second;
  c.play(scene, first, second);
  // Two seconds, or 120 frames, let the close and any late show failure arrive. After that the
  // pending flag, both stored actions and the clock must be back at rest, also for an early close
  // that ran no action.
  scene.RunFor(2);
  EXPECT_EQ(first.completes, c.completes);
  EXPECT_EQ(first.fails, c.fails);
  EXPECT_EQ(second.completes + second.fails, 0) << "a request made while one is pending never runs";
  EXPECT_FALSE(scene.bridge->loadingrewardad);
  EXPECT_FALSE(scene.bridge->rewardCompleteAction);
  EXPECT_FALSE(scene.bridge->rewardFailAction);
  EXPECT_EQ(scene.world.clock().timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, BridgeOutcome,
                         ::testing::Values(BridgeCase{"alreadyPending",
                                                      [](AdScene& s, Outcome& first, Outcome& second) {
                                                        // The second request is turned away twice: once in
                                                        // the same frame, before the ad opens, and once
                                                        // while the ad is on screen. Neither attempt may
                                                        // replace the first request's actions, which still
                                                        // complete once.
                                                        s.bridge->LoadAdRewarded(first.complete(), first.fail());
                                                        s.bridge->LoadAdRewarded(second.complete(), second.fail());
                                                        s.RunFor(0.05f);
                                                        s.bridge->LoadAdRewarded(second.complete(), second.fail());
                                                        s.sdk.WatchToEnd();
                                                      },
                                                      1, 0},
                                           BridgeCase{"nothingReady",
                                                      [](AdScene& s, Outcome& first, Outcome&) {
                                                        // Start() has already loaded a video, so it is
                                                        // destroyed to leave the manager running with
                                                        // nothing to show.
                                                        s.manager().rewardedAd->Destroy();
                                                        s.bridge->LoadAdRewarded(first.complete(), first.fail());
                                                        EXPECT_EQ(first.fails, 1) << "before LoadAdRewarded returns";
                                                        EXPECT_FALSE(s.bridge->loadingrewardad);
                                                      },
                                                      0, 1},
                                           BridgeCase{"watchedToTheReward",
                                                      [](AdScene& s, Outcome& first, Outcome&) {
                                                        s.OpenRewarded(first.complete(), first.fail());
                                                        EXPECT_EQ(s.world.clock().timeScale(), 0);
                                                        s.sdk.WatchToEnd();
                                                      },
                                                      1, 0},
                                           BridgeCase{"closedEarly",
                                                      [](AdScene& s, Outcome& first, Outcome&) {
                                                        s.OpenRewarded(first.complete(), first.fail());
                                                        // The world keeps stepping while the time scale is
                                                        // 0, so these 180 frames show that the pause lasts
                                                        // as long as the ad stays open.
                                                        s.RunFor(3);
                                                        EXPECT_EQ(s.world.clock().timeScale(), 0);
                                                        s.sdk.CloseShownAd();
                                                      },
                                                      0, 0},
                                           BridgeCase{"failedToShow",
                                                      [](AdScene& s, Outcome& first, Outcome&) {
                                                        // A video is loaded here, so the request is accepted
                                                        // and becomes pending. Unlike the case with nothing
                                                        // ready, the fail action comes only during the
                                                        // frames run afterwards.
                                                        s.sdk.simulation().failNextShow = true;
                                                        s.bridge->LoadAdRewarded(first.complete(), first.fail());
                                                        EXPECT_EQ(first.fails, 0)
                                                            << "a show failure arrives on a later frame";
                                                      },
                                                      0, 1}),
                         [](const auto& info) { return info.param.name; });

TEST(ZQAdBridge, TheCompleteActionRunsWhileTheClockStillStands) {
  AdScene scene;
  scene.Start();
  // Starts at -1, a value the clock is never given here, so an action that never ran cannot pass
  // for a stopped clock.
  float scaleDuringComplete = -1;
  scene.OpenRewarded([&] { scaleDuringComplete = scene.world.clock().timeScale(); }, nullptr);
  scene.sdk.WatchToEnd();
  scene.RunFor(0.1f);
  EXPECT_EQ(scaleDuringComplete, 0);
  EXPECT_EQ(scene.world.clock().timeScale(), 1);
  EXPECT_EQ(scene.Logged("admob ad rewarded: True"), 1);
}

TEST(ZQAdBridge, ACompleteActionThatAsksForAnotherVideoGetsItsFailActionInside) {
  AdScene scene;
  scene.Start();
  std::vector<std::string> order;
  scene.OpenRewarded(
      [&] {
        order.push_back("first complete begins");
        // The inner request gets its fail action, whereas a request made during a pending one gets
        // no answer. The outer request must therefore have stopped being pending before its
        // complete action runs. Its own fail action must stay silent although the inner one
        // failed.
        scene.bridge->LoadAdRewarded([&] { order.push_back("second complete"); },
                                     [&] { order.push_back("second fail"); });
        order.push_back("first complete ends");
      },
      [&] { order.push_back("first fail"); });
  scene.sdk.WatchToEnd();
  scene.RunFor(1);
  EXPECT_EQ(order, (std::vector<std::string>{"first complete begins", "second fail", "first complete ends"}));
  EXPECT_FALSE(scene.bridge->loadingrewardad);
}

TEST(ZQAdBridge, AFailActionThatAsksAgainIsIgnored) {
  AdScene scene;
  // Set before Start(), whose half second of frames would otherwise load a video and leave the
  // request something to show.
  scene.sdk.simulation().fillRate = 0;
  scene.Start();
  int fails = 0;
  // Declared as std::function rather than auto because the lambda refers to itself. The request
  // inside it must be ignored because the first is still pending while its fail action runs; if
  // the pending state were cleared earlier, each call would find no video and fail again without
  // end.
  std::function<void()> fail = [&] {
    ++fails;
    scene.bridge->LoadAdRewarded(nullptr, fail);
  };
  scene.bridge->LoadAdRewarded(nullptr, fail);
  EXPECT_EQ(fails, 1);
  EXPECT_FALSE(scene.bridge->loadingrewardad);
}

TEST(ZQAdBridge, WithoutAFailActionTheNoVideoMessageShows) {
  AdScene scene;
  scene.sdk.simulation().fillRate = 0;
  engine::GameObject& message = scene.world.CreateObject("NoVideoMessage");
  // Hidden first, so that only the bridge can have made it active by the check below.
  message.SetActive(false);
  scene.bridge->displaymessage = &message;
  scene.Start();
  scene.bridge->LoadAdRewarded([] {}, nullptr);
  EXPECT_TRUE(message.activeSelf());
}

TEST(ZQAdBridge, BeforeTheAdSystemStartsARewardedRequestFailsAtOnceAndAnInterstitialOnlyLogs) {
  AdScene scene;
  Outcome outcome;
  scene.bridge->LoadAdRewarded(outcome.complete(), outcome.fail());
  EXPECT_EQ(outcome.fails, 1);
  EXPECT_FALSE(scene.bridge->loadingrewardad);
  scene.bridge->LoadAdNormal(0);
  EXPECT_EQ(scene.Logged("The ad system has not started: no interstitial."), 1);
  EXPECT_FALSE(scene.facade->CanShowAdmobRewarded());
  EXPECT_FALSE(scene.facade->CanShowAdmobInterstitial());
  // The count of one covers both requests and both queries above, so a further call that logged
  // this line would break it.
  EXPECT_EQ(scene.Logged("is admob manager null: True"), 1);
}

TEST(ZQAdBridge, AnInterstitialStopsTheClockFromOpeningToClose) {
  AdScene scene;
  scene.Start();
  scene.world.clock().SetTimeScale(0.2f);
  scene.bridge->LoadAdNormal(0);
  scene.RunFor(0.05f);
  EXPECT_EQ(scene.world.clock().timeScale(), 0);
  scene.sdk.CloseShownAd();
  scene.RunFor(0.05f);
  // The clock goes back to 1, not to the 0.2 set before the ad: the earlier scale is not restored.
  EXPECT_EQ(scene.world.clock().timeScale(), 1);
}

TEST(ZQAdBridge, ADelayedInterstitialWaitsOnTheGameClock) {
  AdScene scene;
  scene.Start();
  // The delay is 2.5 s of game time. Five seconds at scale 0 add nothing, 2.4 s at scale 1 still
  // fall short, and another 0.2 s brings the total to 2.6 s, which leaves a few frames for the ad
  // to open.
  scene.bridge->LoadAdNormal(2.5f);
  scene.world.clock().SetTimeScale(0);
  scene.RunFor(5);
  EXPECT_EQ(scene.sdk.shownAd(), nullptr) << "the game clock stood still";
  scene.world.clock().SetTimeScale(1);
  scene.RunFor(2.4f);
  EXPECT_EQ(scene.sdk.shownAd(), nullptr);
  scene.RunFor(0.2f);
  ASSERT_NE(scene.sdk.shownAd(), nullptr);
  EXPECT_EQ(scene.sdk.shownAd()->format(), adsdk::AdFormat::Interstitial);
}

TEST(ZQAdBridge, ALaterCopyDestroysItselfAndOnlyTheFirstListens) {
  AdScene scene;
  engine::GameObject& copy = scene.world.CreateObject("AdSystemCopy");
  auto& second = copy.AddComponent<ZQAdBridge>();
  scene.RunFor(0.05f);
  EXPECT_EQ(ZQAdBridge::instance.get(), scene.bridge);
  EXPECT_NE(&second, scene.bridge);
  EXPECT_EQ(scene.world.Find("AdSystemCopy"), nullptr);
  // A count of 3 would mean that the copy had subscribed too.
  EXPECT_EQ(QUORIN::ZQ::ZQ_AdPlay::OnAdStart.handlerCount(), 2) << "the bridge's and the facade's";
}

// Thousands of requests under random fill, latency, show failures and early closes.
TEST(ZQAdBridge, RandomRequestsSettleAndPayOnlyForWatchedVideos) {
  AdScene scene;
  scene.Start();
  // Fixed seeds here and in the SDK make a run repeatable, though the standard distributions may
  // give other values under another standard library.
  std::mt19937 random(20261223);
  std::uniform_real_distribution<float> unit(0, 1);
  scene.sdk.Seed(7);
  scene.sdk.simulation().rewardedSeconds = 0.5f;

  struct Request {
    int completes = 0;
    int fails = 0;
    bool accepted = false;
  };
  // Sized once and never grown, because the actions below hold references to its elements and a
  // reallocation would leave them dangling.
  std::vector<Request> requests(3000);
  for (Request& request : requests) {
    // These settings change while an earlier video may still be loading or playing, so the values
    // drawn here need not decide this request's own result. The checks at the end therefore
    // compare totals with the SDK's log instead of predicting each request.
    adsdk::Simulation& sim = scene.sdk.simulation();
    sim.fillRate = unit(random);
    sim.loadLatency = unit(random) * 0.3f;
    sim.showFailureRate = unit(random) * 0.5f;
    const bool closeEarly = unit(random) < 0.4f;
    sim.viewer = closeEarly ? adsdk::Viewer::CloseEarly : adsdk::Viewer::WatchToEnd;
    sim.closeEarlyAfter = 0.2f;
    // Read before the call, since the call itself can set the flag.
    const bool wasPending = scene.bridge->loadingrewardad;
    scene.bridge->LoadAdRewarded([&request] { ++request.completes; }, [&request] { ++request.fails; });
    request.accepted = !wasPending;
    // Up to 50 frames, about 0.83 s, against videos of 0.5 s: some requests find the previous one
    // settled, others land while it is pending.
    const int frames = std::uniform_int_distribution<int>(0, 50)(random);
    for (int i = 0; i < frames; ++i) scene.world.Step(kStep);
  }
  // Lets a video that is still open run to its end, so the last request can settle within the 30
  // seconds.
  scene.sdk.simulation().viewer = adsdk::Viewer::WatchToEnd;
  scene.RunFor(30);

  int completes = 0;
  for (const Request& request : requests) {
    // An accepted request may also end with neither action, after an early close, so one is an
    // upper limit. A refused request must have run nothing.
    EXPECT_LE(request.completes + request.fails, request.accepted ? 1 : 0);
    completes += request.completes;
  }
  EXPECT_FALSE(scene.bridge->loadingrewardad) << "no request is left pending";
  EXPECT_EQ(scene.world.clock().timeScale(), 1);

  // Every complete is a video the SDK recorded as watched to its reward.
  const auto& log = scene.sdk.requestLog();
  const int rewardedShows = static_cast<int>(std::count_if(log.begin(), log.end(), [](const adsdk::RequestRecord& r) {
    return r.action == "show" && r.outcome == "watched: rewarded";
  }));
  const int earlyCloses = static_cast<int>(std::count_if(log.begin(), log.end(), [](const adsdk::RequestRecord& r) {
    return r.action == "show" && r.outcome == "closed early: no reward";
  }));
  // Equality catches both a reward that was paid without a watched video and a watched video that
  // was never paid. The two minimums below keep the test from passing on a run where hardly any
  // ads opened.
  EXPECT_EQ(completes, rewardedShows);
  EXPECT_GT(earlyCloses, 50) << "the run exercised early closes";
  EXPECT_GT(rewardedShows, 50) << "and watched videos";
}

}  // namespace
}  // namespace ads_test
