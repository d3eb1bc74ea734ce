#pragma once

#include "engine/core/world.h"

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
};

}  // namespace QUORIN::ZQ
