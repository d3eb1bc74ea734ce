#include "app/balance/active_player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/driver/ads_commands.h"
#include "app/driver/battle_commands.h"
#include "app/driver/core_commands.h"
#include "app/driver/playground_commands.h"

namespace app {

namespace {

constexpr const char* kUpgradeButtons[] = {"SpeedUpgrade", "MonsterUpgrade", "IncomeUpgrade"};
constexpr const char* kPriceFields[] = {"nextSpeedPrice", "nextMonsterPrice", "nextIncomePrice"};
constexpr const char* kBubbles[] = {"AutoMergeBubble", "AutoSpeedBubble"};
// A field has at most eight pairs; more drags than that in one look means something
// refuses the merges (the drag goes back), and the player looks again later.
constexpr int kMostDragsPerLook = 8;
constexpr float kRevealCloseSeconds = 1;
// A rewarded video runs 15 s of real time; the driver steps 1/60 s a frame.
constexpr int kMostVideoFrames = 60 * 30;

}  // namespace

ActivePlayer::ActivePlayer(Driver::SessionFactory makeSession) : driver_(std::move(makeSession), replies_) {
  RegisterCoreCommands(driver_);
  RegisterPlaygroundCommands(driver_);
  RegisterAdsCommands(driver_);
  RegisterBattleCommands(driver_);
}

Json ActivePlayer::Command(const std::string& line) {
  replies_.str("");
  replies_.clear();
  driver_.RunLine(line);
  const std::string reply = replies_.str();
  return reply.empty() ? Json::object() : Json::parse(reply);
}

Json ActivePlayer::Query(const std::string& line, const char* key) {
  Json reply = Command(line);
  if (!reply.contains(key)) throw std::runtime_error("'" + line + "' answered " + reply.dump());
  return reply[key];
}

double ActivePlayer::GameSeconds() { return Query("clock", "clock")["time"].get<double>(); }

void ActivePlayer::StartOnce() {
  if (std::exchange(started_, true)) return;
  // The start scene opens the playground through the loading screen, and the
  // playground lays out the new game.
  driver_.session().RunUntilPlayground(Driver::kFixedStep);
  // An online player: the ad system starts as the configuration fetch would start it,
  // and every video is watched to its end.
  Query("ads start", "adSystemStarted");
  Command("ads viewer watch");
}

void ActivePlayer::TakeTurn(BalanceRecord& record) {
  const Json state = Query("state", "state");
  CollectLevelReward(state, record);
  CloseReveal();
  MergeEqualPairs(record);
  BuyCheapestUpgrades(record);
  TapBubbles(record);
  Command("advance " + std::to_string(kThinkSeconds));
}

BalanceRecord ActivePlayer::Play(int minutes) {
  BalanceRecord record;
  StartOnce();
  record.samples.push_back(Sample(0));
  int nextMinute = 1;
  while (nextMinute <= minutes) {
    TakeTurn(record);
    const double now = GameSeconds();
    const BalanceSample current = Sample(static_cast<int>(now / 60));
    record.NoteMilestones(current, now);
    while (nextMinute <= minutes && now >= nextMinute * 60.0) {
      BalanceSample atMinute = current;
      atMinute.minute = nextMinute++;
      record.samples.push_back(atMinute);
    }
  }
  return record;
}

double ActivePlayer::PlayUntilLevel(int level, double maxSeconds) {
  BalanceRecord record;
  StartOnce();
  while (Query("state", "state")["level"].get<int>() < level) {
    if (GameSeconds() > maxSeconds) {
      throw std::runtime_error("level " + std::to_string(level) + " not reached in " + std::to_string(maxSeconds) +
                               " s of play");
    }
    TakeTurn(record);
  }
  return GameSeconds();
}

BalanceSample ActivePlayer::Sample(int minute) {
  const Json state = Query("state", "state");
  BalanceSample sample;
  sample.minute = minute;
  sample.gold = state["gold"].get<double>();
  sample.experience = state["currentEXP"].get<double>();
  sample.level = state["level"].get<int>();
  sample.highestMonsterLevel = state.value("highestMonsterLevel", 1);
  sample.speedLevel = state["speedLevel"].get<int>();
  sample.monsterLevel = state["monsterLevel"].get<int>();
  sample.incomeLevel = state["incomeLevel"].get<int>();
  return sample;
}

void ActivePlayer::CollectLevelReward(const Json& state, BalanceRecord& record) {
  const Json& levelUp = state["levelUp"];
  if (!levelUp.value("interactable", false)) return;
  if (!levelUp.value("popupOpen", false)) Command("click LevelUpButton");
  // The plain collect: a video needs an ad bridge, and it would pay the plain reward
  // after a failure anyway.
  if (Command("click GetCoinButton").value("fired", false)) ++record.levelRewards;
}

void ActivePlayer::BuyCheapestUpgrades(BalanceRecord& record) {
  while (true) {
    const Json state = Query("state", "state");
    const double gold = state["gold"].get<double>();
    int cheapest = -1;
    double cheapestPrice = 0;
    for (int i = 0; i < 3; ++i) {
      const double price = state[kPriceFields[i]].get<double>();
      const Json& look = state["upgrades"][kUpgradeButtons[i]];
      if (look.value("look", "") != "buy" || !(gold > price)) continue;
      if (cheapest < 0 || price < cheapestPrice) {
        cheapest = i;
        cheapestPrice = price;
      }
    }
    if (cheapest < 0) return;
    if (!Command(std::string("click ") + kUpgradeButtons[cheapest]).value("fired", false)) return;
    ++record.purchases;
  }
}

void ActivePlayer::MergeEqualPairs(BalanceRecord& record) {
  for (int drag = 0; drag < kMostDragsPerLook; ++drag) {
    const std::vector<int> levels = Query("field", "field")["levels"].get<std::vector<int>>();
    // The lowest level that stands twice: merging from the bottom up keeps pairs coming.
    int from = -1, to = -1;
    for (int level = 1; from < 0 && level <= *std::max_element(levels.begin(), levels.end()); ++level) {
      std::vector<int> platforms;
      for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        if (levels[static_cast<size_t>(i)] == level) platforms.push_back(i);
      }
      if (platforms.size() >= 2) {
        from = platforms[0];
        to = platforms[1];
      }
    }
    if (from < 0) return;
    const Json reply = Command("drag " + std::to_string(from) + " " + std::to_string(to));
    if (!reply.contains("field") || reply["field"]["levels"][static_cast<size_t>(from)].get<int>() != 0) return;
    ++record.merges;
    CloseReveal();
  }
}

void ActivePlayer::CloseReveal() {
  if (!Command("click NewMonsterClose").value("fired", false)) return;
  // The panel hides once its close animation has had its time.
  Command("advance " + std::to_string(kRevealCloseSeconds));
}

double ActivePlayer::BoostSecondsLeft() {
  const Json state = Query("state", "state");
  return state.value("mergeTimer", 0.0) + state.value("speedTimer", 0.0);
}

void ActivePlayer::TapBubbles(BalanceRecord& record) {
  for (const char* bubble : kBubbles) {
    const double before = BoostSecondsLeft();
    if (!Command(std::string("click ") + bubble).value("fired", false)) continue;
    ++record.bubblesTapped;
    // The boost comes with the video, watched to its end while the game stands still.
    for (int frame = 0; frame < kMostVideoFrames && Query("ads bridge", "loadingrewardad").get<bool>(); ++frame) {
      Command("frames 1");
    }
    if (BoostSecondsLeft() > before) ++record.boostsGranted;
  }
}

}  // namespace app
