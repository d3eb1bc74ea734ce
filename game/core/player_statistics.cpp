/*
 * Keeps running totals in the world's settings: the free functions read a stored value, change it
 * and set it again, leaving the disk write to a later save. GoldEarnedCounter drives two of them,
 * marking the start date in Start and comparing the gold with the previous frame's in Update.
 */
#include "game/core/player_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/base/date_time.h"
#include "engine/core/world.h"
#include "game/core/game_values.h"

namespace player_statistics {

void Count(engine::World& world, std::string_view counter) {
  engine::Settings& settings = world.settings();
  const int count = settings.GetInt(counter);
  // A stored count at the top stays there rather than wrapping round.
  if (count < 0) {
    settings.SetInt(counter, 1);
  } else if (count < std::numeric_limits<int>::max()) {
    settings.SetInt(counter, count + 1);
  }
}

void AddGoldEarned(engine::World& world, double gold) {
  engine::Settings& settings = world.settings();
  // Added in double and capped before narrowing, because a total beyond float's largest value has
  // no valid conversion to float.
  const double total = static_cast<double>(settings.GetFloat(kGoldEarned)) + gold;
  settings.SetFloat(kGoldEarned,
                    static_cast<float>(std::min(total, static_cast<double>(std::numeric_limits<float>::max()))));
}

void MarkBegun(engine::World& world) {
  engine::Settings& settings = world.settings();
  if (settings.HasKey(kBegan)) return;
  const engine::DateTime today = engine::DateTime::Now();
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", today.year, today.month, today.day);
  settings.SetString(kBegan, date);
}

}  // namespace player_statistics

void GoldEarnedCounter::Start() { player_statistics::MarkBegun(world()); }

void GoldEarnedCounter::Update() {
  const GameValues* values = GameValues::values.get();
  if (!values) return;
  // The first gold seen is what the save brought, not earnings.
  if (seen_ && values->gold > lastGold_ && std::isfinite(values->gold)) {
    player_statistics::AddGoldEarned(world(), values->gold - lastGold_);
  }
  // Follows falls as well as rises: gold going 100, 150, 120, 130 adds 50, nothing, then 10.
  lastGold_ = values->gold;
  seen_ = true;
}
