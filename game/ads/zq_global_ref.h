#pragma once

#include "engine/core/world.h"
#include "game/remote/global_game_data.h"

namespace QUORIN::ZQ {

// Static accessors of the ad configuration that gameplay reaches. The first-merge flag
// lives in the world's stored settings as "firstmergecomplete" (1 once set), so each
// accessor takes the world it reads.
class ZQ_GlobalRef {
 public:
  ZQ_GlobalRef() = delete;

  // Whether the rewarded video now on screen has granted its reward: cleared when a
  // video is asked for, set by its reward callback, read when it closes.
  static inline bool ADMOB_REWARDED = false;

  // Starts the ad system through the ad facade. The configuration fetch calls it once the
  // configuration has been parsed; without a live facade it logs and does nothing.
  static void Init(engine::World& world);

  // Whether a merge has ever reached a new highest monster level.
  static bool FirstMergeComplete(engine::World& world);

  // Called by a merge that raised the highest unlocked level: the first such merge
  // hides the guide message "FirstMergeGuideMessage"; every call records the flag.
  static void OnMergeComplete(engine::World& world);

  // The first game record of the remote configuration; null while there is none.
  static const Game* GDD_GAME();
  // Its ad timer; while there is no game record, the record's own default (30).
  static int AD_TIMER();
};

}  // namespace QUORIN::ZQ
