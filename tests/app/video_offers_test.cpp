// Every rewarded-video offer of the playground and the battle when no video can be
// shown, with no fill and with no ad system at all: each press raises the notice "No
// video available right now" once, pays what the offer pays without a video, and the
// offer can be pressed again.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/ads_commands.h"
#include "app/driver/battle_commands.h"
#include "app/driver/bonus_commands.h"
#include "app/driver/core_commands.h"
#include "app/driver/driver.h"
#include "app/driver/playground_commands.h"
#include "engine/base/date_time.h"
#include "engine/base/locale.h"
#include "engine/core/world.h"
#include "engine/temp_folder.h"
#include "game/core/game_values.h"
#include "game/core/playground_names.h"
#include "game/playground/monster_spawner.h"
#include "game/playground/offline_reward_manager.h"

namespace app {
namespace {

enum class NoVideo { NoFill, NoAdSystem };

class VideoOffers;

struct Offer {
  const char* name;
  // Brings the offer's button on screen, ready to be pressed.
  std::function<void(VideoOffers&)> open;
  const char* button;
  // What the first press pays without a video, into gold or the pending battle reward.
  std::function<double(VideoOffers&)> firstPayment;
};

void PrintTo(const Offer& offer, std::ostream* out) { *out << offer.name; }

class VideoOffers : public ::testing::TestWithParam<std::tuple<Offer, NoVideo>> {
 protected:
  VideoOffers() {
    options_.dataDir = folder_ / "data";
    options_.quietLog = true;
    driver_ = std::make_unique<Driver>([this] { return std::make_unique<GameSession>(options_); }, out_);
    RegisterCoreCommands(*driver_);
    RegisterPlaygroundCommands(*driver_);
    RegisterAdsCommands(*driver_);
    RegisterBattleCommands(*driver_);
    RegisterBonusCommands(*driver_);
  }

 public:
  // Runs one driver line and returns what it printed.
  Json Do(const std::string& line) {
    out_.str("");
    driver_->RunLine(line);
    std::istringstream printed(out_.str());
    std::string last;
    for (std::string text; std::getline(printed, text);) last = text;
    const Json json = Json::parse(last);
    EXPECT_FALSE(json.contains("error")) << line << ": " << last;
    return json;
  }

  void Click(const std::string& name) { EXPECT_EQ(Do("click " + name).value("fired", false), true) << name; }

  engine::World& world() { return driver_->world(); }
  GameValues& values() { return *GameValues::values; }

  // Gold and battle winnings not yet collected: where every prize lands.
  double Owed() { return values().gold + values().newReward; }

  int Notices() {
    engine::GameObject* holder = world().Find("AdErrorNotices");
    return holder ? holder->childCount() : -1;
  }

 protected:
  // No monster on the field and none to come: no income moves the gold during a test.
  void EmptyField() {
    if (auto* spawner = world().FindObjectOfType<MonsterSpawner>()) spawner->SetEnabled(false);
    for (engine::GameObject* monster : world().FindGameObjectsWithTag(playground_names::kMonsterTag)) {
      world().Destroy(*monster);
    }
    driver_->StepFrames(1);
  }

  TempFolder folder_;
  AppOptions options_;
  std::ostringstream out_;
  std::unique_ptr<Driver> driver_;
};

void OpenUpgrade(VideoOffers& test) {
  test.values().gold = 0;
  test.Do("advance 3.5");  // past the lock of the last click
}

void OpenLevelUp(VideoOffers& test) {
  test.values().currentEXP = test.values().nextEXP;
  test.Do("frames 1");
  test.Click("LevelUpButton");
}

void OpenOfflineEarnings(VideoOffers& test) {
  const auto twoHoursAgo = engine::DateTime::FromEpochSeconds(engine::DateTime::Now().ToEpochSeconds() - 7200);
  std::vector<int> field(16, 0);
  field[0] = field[1] = field[2] = 1;
  OfflineRewardManager::instance->ShowOfflineEarning(engine::Locale::Current().FormatGeneral(twoHoursAgo), field);
  test.Do("frames 1");
}

void OpenWheel(VideoOffers& test) {
  if (!test.world().Find("FortuneWheel")) test.Click("WheelButton");
  test.Do("frames 1");
}

// A won battle, its win panel open.
void OpenWinPanel(VideoOffers& test) {
  if (!test.world().Find("BattleScreen")) {
    test.Do("battle ready 3 8");
    test.Do("battle open");
  }
  test.Do("battle attack");
  ASSERT_EQ(test.Do("battle run")["battle"]["outcome"], "won");
}

// A lost battle, the consolation offer open on the playground.
void OpenConsolation(VideoOffers& test) {
  test.Do("battle ready 3 3 20");
  test.Do("battle open");
  test.Do("battle attack");
  ASSERT_EQ(test.Do("battle run")["battle"]["outcome"], "lost");
  test.Click("LoseX3Button");
  test.Do("frames 1");
}

double Nothing(VideoOffers&) { return 0; }

const Offer kOffers[] = {
    {"SpeedUpgrade", OpenUpgrade, "SpeedUpgrade", Nothing},
    {"MonsterUpgrade", OpenUpgrade, "MonsterUpgrade", Nothing},
    {"IncomeUpgrade", OpenUpgrade, "IncomeUpgrade", Nothing},
    // The level-1 reward: 0.30000001192092896 x 500.
    {"LevelUpX3", OpenLevelUp, "GetCoinButtonX3", [](VideoOffers&) { return 150.00000596046448; }},
    // The plain amount offered.
    {"OfflineX3", OpenOfflineEarnings, "OfflineX3Button",
     [](VideoOffers&) { return OfflineRewardManager::instance->rewardGold; }},
    {"WheelPaidSpin", OpenWheel, "SpinVideoButton", Nothing},
    // The prize of battle 1.
    {"WinX3", OpenWinPanel, "WinX3Button", [](VideoOffers&) { return 9000.0; }},
    {"Consolation", OpenConsolation, "LoseRewardVideo", Nothing},
};

TEST_P(VideoOffers, EachPressShowsTheNoticeOncePaysTheRuleAndLeavesTheOfferUsable) {
  const auto& [offer, noVideo] = GetParam();
  ASSERT_TRUE(driver_->session().RunUntilPlayground(Driver::kFixedStep));
  if (noVideo == NoVideo::NoFill) {
    Do("ads fill 0");
    ASSERT_EQ(Do("ads start")["adSystemStarted"], true);
  }
  Do("advance 2");
  EmptyField();

  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE("press " + std::to_string(press));
    offer.open(*this);
    const double expected = offer.firstPayment(*this);
    const double before = Owed();
    ASSERT_EQ(Notices(), 0);
    Click(offer.button);
    Do("frames 1");
    EXPECT_EQ(Notices(), 1) << "one notice for one failed video";
    EXPECT_EQ(Do("ads bridge")["loadingrewardad"], false) << "no request is left pending";
    Do("advance 2.5");  // past the reward display's delay and the notice's life
    if (press == 1) {
      EXPECT_DOUBLE_EQ(Owed() - before, expected);
    }
    EXPECT_EQ(Notices(), 0);
  }
}

std::string Name(const ::testing::TestParamInfo<std::tuple<Offer, NoVideo>>& info) {
  return std::string(std::get<0>(info.param).name) +
         (std::get<1>(info.param) == NoVideo::NoFill ? "_NoFill" : "_NoAdSystem");
}

INSTANTIATE_TEST_SUITE_P(Offers, VideoOffers,
                         ::testing::Combine(::testing::ValuesIn(kOffers),
                                            ::testing::Values(NoVideo::NoFill, NoVideo::NoAdSystem)),
                         Name);

}  // namespace
}  // namespace app
