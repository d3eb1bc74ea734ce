#pragma once
// What a finished side-mode level leaves behind: the statistics the hub shows, and for
// a won level the reward link into the merge game's save.
//
// The reward rule: the first win of each level pays `share` of the merge game's
// current level reward (the save record's `reward`) into the save record's gold. A
// level is paid once, ever: replaying it pays nothing, a loss never pays, and without a
// saved merge game there is nothing to pay into (the level stays unpaid). The gold,
// the statistics and the paid mark reach the disk in one atomic write, so a crash can
// neither pay twice nor lose a payment.

#include "engine/fwd.h"
#include "game/sidemodes/side_mode_keys.h"

struct LevelEndReport {
  enum class Reward { Paid, AlreadyPaid, NoMergeGame, None };
  Reward reward = Reward::None;
  double gold = 0;  // paid into the merge game's save
};

class SideModeRecord {
 public:
  // Levels completed so far (the hub shows this + 1).
  static int CompletedLevels(engine::World& world, const SideModeKeys& keys);

  // Counts the win or the loss of `level` (1-based), raises the completed levels on a
  // win, pays the reward link on a first win, and saves.
  static LevelEndReport FinishLevel(engine::World& world, const SideModeKeys& keys, int level, bool won, float share);
};
