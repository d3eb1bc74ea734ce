/*
 * Runs the placement ad components against the simulated SDK: which unit id they pick, when close,
 * complete and fail actions run, and when a button may request an interstitial. Components are
 * wired between BeginBuild and EndBuild, then SDK events alternate with short runs of frames,
 * because loads take simulated time. Counters captured by reference and the logs show what
 * happened. Only the CallInter test calls Start(); the others rely on units they create
 * themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ad_scene.h"
#include "game/ads/admob_manager.h"
#include "game/ads/call_inter.h"
#include "game/core/game_values.h"

namespace ads_test {
namespace {

constexpr const char* kProductionId = "ca-app-pub-0000000000000000/0000000042";

// The unit id a unit component chose on wake, built with the test flag given.
template <class Unit>
std::string ChosenUnitId(engine::World& world, bool isTest) {
  // The flag and the id are set inside the build so that they are in place when the unit wakes.
  // Ad_Unit is read straight after EndBuild, without a step, so the choice has to be made by then.
  world.BeginBuild();
  Unit& unit = world.CreateObject("Unit").AddComponent<Unit>();
  unit.isTest = isTest;
  unit._adUnitIdAndroid = kProductionId;
  world.EndBuild();
  return unit.Ad_Unit;
}

// A plain function pointer hides the component type, so one parameterised suite can cover three
// unrelated unit classes.
struct UnitIdCase {
  const char* name;
  std::string (*chosenId)(engine::World&, bool isTest);
  const char* testId;
};

class PlacementUnitId : public ::testing::TestWithParam<UnitIdCase> {};

TEST_P(PlacementUnitId, TheTestFlagPicksTheTestIdElseTheAndroidId) {
  for (bool isTest : {true, false}) {
    AdScene scene;
    EXPECT_EQ(GetParam().chosenId(scene.world, isTest), isTest ? GetParam().testId : kProductionId);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Units, PlacementUnitId,
    ::testing::Values(UnitIdCase{"banner", &ChosenUnitId<AdmobBanner>, "ca-app-pub-3940256099942544/6300978111"},
                      UnitIdCase{"interstitial", &ChosenUnitId<AdmobInter>, "ca-app-pub-3940256099942544/1033173712"},
                      UnitIdCase{"rewarded", &ChosenUnitId<AdmobReward>, "ca-app-pub-3940256099942544/5224354917"}),
    [](const auto& info) { return info.param.name; });

// The placement manager with its units on one object, as the start scene builds it.
struct PlacementScene : AdScene {
  // The base has already built the world and set the SDK's latencies. The references between
  // manager and units are filled in before EndBuild, so no hook sees a half-wired manager.
  PlacementScene() {
    world.BeginBuild();
    engine::GameObject& holder = world.CreateObject("AdmobManager");
    placement = &holder.AddComponent<AdmobManager>();
    placement->banner = &holder.AddComponent<AdmobBanner>();
    placement->inter = &holder.AddComponent<AdmobInter>();
    placement->reward = &holder.AddComponent<AdmobReward>();
    placement->openApp = &holder.AddComponent<AdmobOpenApp>();
    world.EndBuild();
  }
  AdmobManager* placement = nullptr;
};

TEST(AdmobInter, AShowWithNoAdRunsTheCloseActionOnceAndLogs) {
  PlacementScene scene;
  scene.sdk.simulation().fillRate = 0;
  scene.RunFor(1);
  int closes = 0;
  // No frame runs between this call and the check, so the close action has to run inside ShowAd
  // itself.
  scene.placement->inter->ShowAd("", [&] { ++closes; });
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(scene.Logged("Interstitial ad is not ready yet."), 1);
  EXPECT_EQ(scene.Logged("interstitial ad failed to load an ad with error : No fill."), 1);
}

TEST(AdmobInter, AShownAdRunsTheCloseActionAfterItClosesAndLoadsAgain) {
  PlacementScene scene;
  scene.RunFor(1);
  int closes = 0;
  ASSERT_TRUE(scene.placement->inter->CheckCanShow());
  scene.placement->ShowInter("", [&] { ++closes; });
  scene.RunFor(0.1f);
  EXPECT_FALSE(scene.placement->openAvailable);
  scene.sdk.CloseShownAd();
  scene.RunFor(0.1f);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(scene.placement->openAvailable);
  // One load filled the unit before the show, and the second replaced the ad once it had closed.
  EXPECT_EQ(scene.Loads(adsdk::AdFormat::Interstitial), 2);
}

struct RewardCase {
  const char* name;
  float fillRate;
  std::function<void(adsdk::MobileAds&)> viewer;
  int completes;
  int fails;
};

class PlacementReward : public ::testing::TestWithParam<RewardCase> {};

// The viewer acts 0.1 s after the show. The next 0.25 s is 15 frames, short of the 18 that make
// 0.3 s, so no complete may have come yet; the further second lets it arrive. An early close runs
// neither action, while a missing video runs only the fail action.
TEST_P(PlacementReward, CompletesOnlyAfterTheRewardCame) {
  const RewardCase& c = GetParam();
  PlacementScene scene;
  scene.sdk.simulation().fillRate = c.fillRate;
  scene.RunFor(1);
  int completes = 0, fails = 0;
  scene.placement->ShowReward([&] { ++completes; }, [&] { ++fails; }, "");
  scene.RunFor(0.1f);
  c.viewer(scene.sdk);
  scene.RunFor(0.25f);
  EXPECT_EQ(completes, 0) << "not before 0.3 s after the close";
  scene.RunFor(1);
  EXPECT_EQ(completes, c.completes);
  EXPECT_EQ(fails, c.fails);
}

INSTANTIATE_TEST_SUITE_P(Viewers, PlacementReward,
                         ::testing::Values(RewardCase{"watched", 1, [](adsdk::MobileAds& s) { s.WatchToEnd(); }, 1, 0},
                                           RewardCase{"closedEarly", 1, [](adsdk::MobileAds& s) { s.CloseShownAd(); },
                                                      0, 0},
                                           RewardCase{"noVideo", 0, [](adsdk::MobileAds&) {}, 0, 1}),
                         [](const auto& info) { return info.param.name; });

TEST(AdmobManager, ServesThePlaygroundBannerOnlyOnceStarted) {
  PlacementScene scene;
  scene.placement->LoadAd();
  EXPECT_EQ(scene.Loads(adsdk::AdFormat::Banner), 0) << "its start hook has not run";
  scene.RunFor(0.05f);
  // The three frames before this call let the start hook run. The load is counted before another
  // step, so the request is recorded within LoadAd.
  scene.placement->LoadAd();
  EXPECT_EQ(scene.Loads(adsdk::AdFormat::Banner), 1);
  scene.RunFor(0.5f);
  EXPECT_EQ(scene.Logged("Creating banner view"), 1);
  EXPECT_EQ(scene.Logged("Loading banner ad."), 1);
  EXPECT_NE(scene.sdk.visibleBanner(), nullptr);
}

TEST(CallInter, RequestsAnInterstitialFromThirtySecondsOnAndRestartsTheSpacing) {
  AdScene scene;
  scene.Start();
  auto& values = scene.world.CreateObject("GameManager").AddComponent<GameValues>();
  auto& button = scene.world.CreateObject("Button").AddComponent<CallInter>();
  scene.world.Step(kStep);
  ASSERT_EQ(GameValues::values.get(), &values);

  // The delay is written just before each click and checked before any step, so passing time
  // cannot blur the limit: 29.9 is left alone, while exactly 30 is accepted and reset to 0.
  values.interDelay = 29.9f;
  button.OnCLick("home");
  EXPECT_FLOAT_EQ(values.interDelay, 29.9f);
  scene.RunFor(0.05f);
  EXPECT_EQ(scene.sdk.shownAd(), nullptr);

  values.interDelay = 30;
  button.OnCLick("home");
  EXPECT_EQ(values.interDelay, 0);
  scene.RunFor(0.05f);
  ASSERT_NE(scene.sdk.shownAd(), nullptr);
  EXPECT_EQ(scene.sdk.shownAd()->format(), adsdk::AdFormat::Interstitial);
}

}  // namespace
}  // namespace ads_test
