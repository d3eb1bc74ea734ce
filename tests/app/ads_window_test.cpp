// The simulated ads in the running game: the offline x3 offer, the ad overlay, what
// watching and closing early pay, and the game clock under a full-screen ad. Each
// step is rendered offscreen; the frames are written next to the test's data folder.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game_session.h"
#include "app/window/offscreen_render.h"
#include "app/window/png_writer.h"
#include "app/window/text_cache.h"
#include "engine/base/locale.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_events.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/zq_ad_bridge.h"
#include "game/ads/zq_global_ref.h"
#include "game/core/game_values.h"
#include "game/core/new_reward.h"
#include "game/playground/offline_reward_manager.h"
#include "platform/ads/mobile_ads.h"

namespace app {
namespace {

// One frame at 60 a second. Waits are counted in these steps, not on a wall clock, so a slow
// machine renders more slowly but plays the same number of frames.
constexpr float kStep = 1.0f / 60.0f;

// Gives each test its own data folder but no game yet: Open must run before world() or sdk(),
// which both go through session_. The ads come last, by StartAds, once the playground is up.
class AdsInTheGame : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps the folders apart. A parameterised test's name holds a slash, as in
    // "EveryTimerStandsStillUntilTheClose/interstitial", so its folder lies one level deeper.
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("ads-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A save left by an earlier run would otherwise be restored in place of a new game.
    std::filesystem::remove_all(folder_);
  }

  // Calling it again with the same folder restores what the last session saved there.
  void Open() {
    AppOptions options;
    options.dataDir = folder_ / "data";
    options.quietLog = true;
    session_ = std::make_unique<GameSession>(options);
    // A fixed screen size, which the banner test relies on for its expected width of 540.
    world().screen() = {540, 960};
  }

  // A saved game whose last save was two hours ago, opened again.
  void OpenSavedGameTwoHoursOld() {
    Open();
    ASSERT_TRUE(session_->RunUntilPlayground(kStep));
    RunFor(1);
    // It has to go before the second Open: the assignment there builds the new session before
    // releasing the old one, so two games would share one data folder and the save would come too
    // late.
    session_.reset();  // quits, with its save
    Open();
    engine::Settings& settings = world().settings();
    // The record is JSON text stored inside a string setting, so it is parsed, changed and dumped
    // back as text. This happens before the playground starts, so that the restore sees the older
    // login time.
    auto save = nlohmann::json::parse(settings.GetString("gameData"));
    const auto twoHoursAgo = engine::DateTime::FromEpochSeconds(engine::DateTime::Now().ToEpochSeconds() - 7200);
    // The login time is kept as text in the current locale's format, so the changed one is written
    // the same way.
    save["lastLogin"] = engine::Locale::Current().FormatGeneral(twoHoursAgo);
    settings.SetString("gameData", save.dump());
    ASSERT_TRUE(session_->RunUntilPlayground(kStep));
    RunFor(1);
  }

  // Needs an open session; the second of play afterwards gives the ads time to come up, banner
  // included.
  void StartAds() {
    QUORIN::ZQ::ZQ_GlobalRef::Init(world());
    RunFor(1);
  }

  void RunFor(float seconds) {
    // Rounds to the nearest frame, as a float division may land just under a whole number: 1.3
    // seconds must give 78 frames, not 77.
    const int frames = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < frames; ++i) world().Step(kStep);
  }

  engine::World& world() { return session_->world(); }
  adsdk::MobileAds& sdk() { return world().Service<adsdk::MobileAds>(); }

  // Returns whether the object took the click, which is false when something covers it. A missing
  // object fails the test without a crash, and the extra frame lets the click take effect before
  // the caller looks.
  bool Click(const char* name) {
    engine::GameObject* object = world().Find(name);
    EXPECT_NE(object, nullptr) << name;
    const bool clicked = object && world().Service<engine::InterfaceEvents>().Click(*object);
    world().Step(kStep);
    return clicked;
  }

  // Renders the frame, keeps it as a PNG and returns it.
  RgbaImage Screenshot(const std::string& name) {
    std::string error;
    auto image = RenderOffscreen(world(), FindFontFile(std::nullopt), &error);
    EXPECT_TRUE(image) << error;
    if (!image) return {};
    EXPECT_TRUE(WritePng(folder_ / (name + ".png"), *image, &error)) << error;
    return std::move(*image);
  }

  // Whether an interface object's image is drawn: a pixel just inside its left edge,
  // half-way up, where no label reaches.
  static ::testing::AssertionResult Shows(const RgbaImage& image, engine::GameObject& object) {
    const engine::Rect rect = object.GetComponent<engine::RectTransform>()->screenRect();
    const engine::Color color = object.GetComponent<engine::Image>()->color;
    const int x = static_cast<int>(rect.x + 6);
    // Interface rectangles count up from the bottom edge and image rows down from the top: in a
    // 960-pixel-high image, a strip at y 0 with height 100 is probed at row 960 - 1 - 50 = 909.
    const int y = image.height - 1 - static_cast<int>(rect.y + rect.height / 2);
    const std::uint8_t* p = image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
    const float expected[3] = {color.r, color.g, color.b};
    for (int i = 0; i < 3; ++i) {
      // The tolerance is about 20 of 255 levels in each colour channel.
      if (std::abs(p[i] / 255.0f - expected[i]) > 0.08f) {
        return ::testing::AssertionFailure() << object.name() << " drawn as " << int(p[0]) << "," << int(p[1]) << ","
                                             << int(p[2]) << " at " << x << "," << y;
      }
    }
    return ::testing::AssertionSuccess();
  }

  std::filesystem::path folder_;
  std::unique_ptr<GameSession> session_;
};

TEST_F(AdsInTheGame, TheOfflineOfferShowsOnRestoreAndItsVideoPaysThreeTimesWhenWatched) {
  OpenSavedGameTwoHoursOld();
  engine::GameObject* popup = world().Find("OfflineEarnings");
  ASSERT_NE(popup, nullptr) << "the restore opened the offer";
  // Read before the video, as the amount that the triple is later measured against.
  const double offer = OfflineRewardManager::instance->rewardGold;
  EXPECT_GT(offer, 0);
  RgbaImage offerShot = Screenshot("1-offer");
  EXPECT_TRUE(Shows(offerShot, *world().Find("OfflineX3Button")));
  EXPECT_TRUE(Shows(offerShot, *world().Find("OfflineCollectButton")));
  EXPECT_GE(world().Find("OfflineCollectButton")->GetComponent<engine::RectTransform>()->screenRect().height, 64);

  StartAds();
  ASSERT_TRUE(Click("OfflineX3Button"));
  world().Step(kStep);
  ASSERT_NE(sdk().shownAd(), nullptr);
  // The ad holds the game by setting the time scale to 0; frames still run, so the overlay can be
  // drawn and clicked.
  EXPECT_EQ(world().clock().timeScale(), 0);
  RgbaImage adShot = Screenshot("2-rewarded-overlay");
  EXPECT_TRUE(Shows(adShot, *world().Find("AdCard")));
  EXPECT_TRUE(Shows(adShot, *world().Find("AdClose")));
  EXPECT_FALSE(Click("OfflineCollectButton")) << "the overlay covers the popup";

  const double goldBefore = GameValues::values->gold;
  RunFor(2);
  sdk().WatchToEnd();
  RunFor(2.5f);
  EXPECT_EQ(world().clock().timeScale(), 1);
  EXPECT_EQ(world().Find("OfflineEarnings"), nullptr) << "the popup closed";
  EXPECT_DOUBLE_EQ(NewReward::instance->_reward, offer * 3);
  // At least, not exactly: ordinary income may also arrive while the clock runs again. The exact
  // triple is checked on the reward itself, one line up.
  EXPECT_GE(GameValues::values->gold - goldBefore, offer * 3);
  Screenshot("3-after-watching");
}

// The counterpart of the test above: the close button is pressed after about three seconds, before
// the video has ended.
TEST_F(AdsInTheGame, ClosingTheVideoEarlyPaysNothingAndKeepsTheOffer) {
  OpenSavedGameTwoHoursOld();
  ASSERT_NE(world().Find("OfflineEarnings"), nullptr);
  const double offer = OfflineRewardManager::instance->rewardGold;
  StartAds();
  const double goldBefore = GameValues::values->gold;
  ASSERT_TRUE(Click("OfflineX3Button"));
  RunFor(3);
  ASSERT_NE(sdk().shownAd(), nullptr);
  RgbaImage adShot = Screenshot("1-rewarded-overlay");
  EXPECT_TRUE(Shows(adShot, *world().Find("AdCard")));
  ASSERT_TRUE(Click("AdClose"));
  RunFor(2.5f);
  EXPECT_EQ(sdk().shownAd(), nullptr);
  EXPECT_EQ(world().clock().timeScale(), 1);
  ASSERT_NE(world().Find("OfflineEarnings"), nullptr) << "the offer stays open";
  // The gold may still grow by ordinary income, so the check is that it grew by less than the
  // offer, not that it stood still.
  EXPECT_LT(GameValues::values->gold - goldBefore, offer) << "nothing of the offer was paid";
  EXPECT_FALSE(QUORIN::ZQ::ZQAdBridge::instance->loadingrewardad);
  RgbaImage offerShot = Screenshot("2-offer-again");
  EXPECT_TRUE(Shows(offerShot, *world().Find("OfflineX3Button")));
}

// One kind of full-screen ad. The name ends up in the test's name, where GoogleTest allows only
// letters, digits and underscores, and in the screenshot's file name.
struct FreezeCase {
  const char* name;
  bool rewarded;
};

// The fixture already derives from Test, so the parameter is added through WithParamInterface and
// not TestWithParam.
class GameClockUnderAnAd : public AdsInTheGame, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(GameClockUnderAnAd, EveryTimerStandsStillUntilTheClose) {
  Open();
  ASSERT_TRUE(session_->RunUntilPlayground(kStep));
  RunFor(1);
  StartAds();
  RunFor(1.3f);
  QUORIN::ZQ::ZQAdBridge& bridge = *QUORIN::ZQ::ZQAdBridge::instance;
  if (GetParam().rewarded) {
    bridge.LoadAdRewarded([] {}, [] {});
  } else {
    bridge.LoadAdNormal(0);
  }
  world().Step(kStep);
  ASSERT_NE(sdk().shownAd(), nullptr);

  GameValues& values = *GameValues::values;
  const engine::Image& spawnBar = *world().Find("SpawnBar")->GetComponent<engine::Image>();
  // The defaulted comparison is exact for each member, floats included: a frozen timer may not
  // move at all.
  struct Timers {
    double gold, time;
    float playTime, interDelay, timeToMiniGame, spawnBar;
    bool operator==(const Timers&) const = default;
  };
  // Reads the live values anew at each call, so the same lambda gives the frozen and the running
  // state.
  auto timers = [&] {
    return Timers{values.gold,       world().clock().time(), values.playTime,
                  values.interDelay, values.timeToMiniGame,  spawnBar.fillAmount()};
  };
  const Timers frozen = timers();
  EXPECT_EQ(world().clock().timeScale(), 0);
  RunFor(4);  // two gold ticks and more of the spawn bar, were the clock running
  EXPECT_TRUE(timers() == frozen);
  Screenshot(std::string("overlay-") + GetParam().name);

  sdk().CloseShownAd();
  // Four seconds hold two gold ticks, so 2.2 seconds hold at least one, however far the tick had
  // come when the ad froze it.
  RunFor(2.2f);
  EXPECT_EQ(world().clock().timeScale(), 1);
  const Timers running = timers();
  EXPECT_GT(running.gold, frozen.gold) << "the gold tick paid again";
  EXPECT_GT(running.playTime, frozen.playTime);
  EXPECT_LT(running.timeToMiniGame, frozen.timeToMiniGame);
  // The play time counts up and the mini game's countdown runs down, but the spawn bar is only
  // required to have changed.
  EXPECT_NE(running.spawnBar, frozen.spawnBar);
}

INSTANTIATE_TEST_SUITE_P(Ads, GameClockUnderAnAd,
                         ::testing::Values(FreezeCase{"interstitial", false}, FreezeCase{"rewarded", true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AdsInTheGame, TheBannerIsAStripAtTheBottomEdge) {
  Open();
  ASSERT_TRUE(session_->RunUntilPlayground(kStep));
  RunFor(1);
  StartAds();
  ASSERT_NE(sdk().visibleBanner(), nullptr);
  engine::GameObject* strip = world().Find("BannerStrip");
  ASSERT_NE(strip, nullptr);
  const engine::Rect rect = strip->GetComponent<engine::RectTransform>()->screenRect();
  // Zero is the bottom edge of the screen, and the width below is the full width set in Open.
  EXPECT_FLOAT_EQ(rect.y, 0);
  EXPECT_FLOAT_EQ(rect.width, 540);
  EXPECT_TRUE(Shows(Screenshot("banner"), *strip));
}

}  // namespace
}  // namespace app
