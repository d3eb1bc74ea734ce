#pragma once
// A scripted active player for balance runs. It plays a new game through the driver's
// own commands, as a player with the game in hand would: it merges every equal pair
// on the field, buys the cheapest upgrade it can afford, collects each level reward as
// soon as the bar is full, and taps every boost bubble that floats by.

#include <sstream>
#include <string>

#include "app/balance/balance_record.h"
#include "app/driver/driver.h"

namespace app {

class ActivePlayer {
 public:
  // How often the player looks at the screen and acts, in game seconds.
  static constexpr float kThinkSeconds = 0.5f;

  explicit ActivePlayer(Driver::SessionFactory makeSession);

  // Plays `minutes` of game time and samples the progress at every whole minute.
  BalanceRecord Play(int minutes);
  // Plays until the player level reaches `level` (at most `maxSeconds` of game time) and
  // returns the game time it took; the game is left running for further commands.
  double PlayUntilLevel(int level, double maxSeconds);

  // Runs one driver command on the game being played and returns its reply.
  Json Command(const std::string& line);

 private:
  // Lets the playground come up and starts the ad system; once per game.
  void StartOnce();
  // One look at the screen: everything the player does, then kThinkSeconds of play.
  void TakeTurn(BalanceRecord& record);
  // The part `key` of the reply; a reply without it (an error line) stops the run.
  Json Query(const std::string& line, const char* key);
  double GameSeconds();
  BalanceSample Sample(int minute);

  void CollectLevelReward(const Json& state, BalanceRecord& record);
  void BuyCheapestUpgrades(BalanceRecord& record);
  void MergeEqualPairs(BalanceRecord& record);
  // A new level opens the reveal panel, which blocks dragging until it is closed.
  void CloseReveal();
  void TapBubbles(BalanceRecord& record);
  double BoostSecondsLeft();

  std::ostringstream replies_;
  Driver driver_;
  bool started_ = false;
};

}  // namespace app
