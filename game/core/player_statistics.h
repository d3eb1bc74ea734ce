#pragma once
// The player's statistics: counters kept as stored settings of their own beside the save
// record (so the record keeps its shape), written with the next save, and moved with a
// save code. Play time, the highest level and the side modes' wins are stored already and
// are read where they are.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/fwd.h"

namespace player_statistics {

inline constexpr std::string_view kMerges = "stats.merges";
inline constexpr std::string_view kBattlesWon = "stats.battlesWon";
inline constexpr std::string_view kBattlesLost = "stats.battlesLost";
inline constexpr std::string_view kWheelSpins = "stats.wheelSpins";
inline constexpr std::string_view kGoldEarned = "stats.goldEarned";  // float
inline constexpr std::string_view kBegan = "stats.began";            // text, YYYY-MM-DD

// One more of a counted event.
void Count(engine::World& world, std::string_view counter);
void AddGoldEarned(engine::World& world, double gold);
// The day the save began: today, unless it is known already.
void MarkBegun(engine::World& world);

}  // namespace player_statistics

// Counts every rise of the gold as gold earned (spending lowers it and is not counted),
// whatever paid it, and marks the day a save began. Sits beside the central record.
class GoldEarnedCounter : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  double lastGold_ = 0;
  bool seen_ = false;
};
