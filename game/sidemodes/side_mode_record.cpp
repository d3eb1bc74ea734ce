/*
 * Turns a finished level into stored counters and, on a first win, gold in the merge game's save.
 * FinishLevel updates the counters, lets PayReward change the save record and the paid mark, and
 * saves last, so that whatever is still pending goes out together.
 */
#include "game/sidemodes/side_mode_record.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/world.h"
#include "game/core/save_system.h"
#include "game/core/stored_number.h"

namespace {

constexpr PlayableRange<int> kCount{0, INT_MAX};

LevelEndReport PayReward(engine::World& world, const SideModeKeys& keys, int level, float share) {
  engine::Settings& settings = world.settings();
  // The mark is a single number, the highest level paid: at 3, levels 1 to 3 pay nothing and level
  // 4 pays.
  if (ReadStoredInt(world, keys.rewardedLevel, kCount) >= level) {
    return {LevelEndReport::Reward::AlreadyPaid, 0};
  }
  std::optional<GameData> record = SaveSystem::LoadGame(world);
  if (!record) {
    world.log().Write(std::string(keys.label) + " level " + std::to_string(level) +
                      " won with no merge game saved: no gold paid");
    return {LevelEndReport::Reward::NoMergeGame, 0};
  }
  // A reward of 200 with a share of 0.25 pays 50.
  const double gold = record->reward * static_cast<double>(share);
  record->gold += gold;
  // Set only once a merge game is found, so a win without one leaves the mark as it was.
  settings.SetInt(keys.rewardedLevel, level);
  SaveSystem::StoreGame(world, *record);
  world.log().Write(std::string(keys.label) + " level " + std::to_string(level) + " pays " + std::to_string(gold) +
                    " gold into the merge game");
  return {LevelEndReport::Reward::Paid, gold};
}

}  // namespace

int SideModeRecord::CompletedLevels(engine::World& world, const SideModeKeys& keys) {
  return ReadStoredInt(world, keys.levelNumber, kCount);
}

LevelEndReport SideModeRecord::FinishLevel(engine::World& world, const SideModeKeys& keys, int level, bool won,
                                           float share) {
  engine::Settings& settings = world.settings();
  LevelEndReport report;
  if (won) {
    settings.SetInt(keys.win, AddWithoutOverflow(ReadStoredInt(world, keys.win, kCount), 1));
    // Replaying level 2 after completing level 5 keeps 5.
    settings.SetInt(keys.levelNumber, std::max(CompletedLevels(world, keys), level));
    report = PayReward(world, keys, level, share);
  } else {
    settings.SetInt(keys.lose, AddWithoutOverflow(ReadStoredInt(world, keys.lose, kCount), 1));
  }
  // A failed write is only logged; the report returned is the same either way.
  if (settings.HasUnsavedChanges() && !settings.Save()) {
    world.log().Write(std::string(keys.label) + ": the level's result could not be written to disk");
  }
  return report;
}
