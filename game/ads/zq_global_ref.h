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

  // Whether a merge has ever reached a new highest monster level.
  static bool FirstMergeComplete(engine::World& world);

  // Called by a merge that raised the highest unlocked level: the first such merge
  // hides the guide message "FirstMergeGuideMessage"; every call records the flag.
  static void OnMergeComplete(engine::World& world);

  // The start signal of the ad system, given once the remote configuration is parsed.
  static void Init(engine::World& world);

  // The first game record of the remote configuration; null while there is none.
  static const Game* GDD_GAME();
  // Its ad timer; while there is no game record, the record's own default (30).
  static int AD_TIMER();
};

}  // namespace QUORIN::ZQ
