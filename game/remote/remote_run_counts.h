#pragma once
// RemoteRunCounts: what the driver shows of the remote services' run in this world:
// failed configuration requests, and the times the ad system was told to start (once
// at most). It goes with its world, so a new world starts counting from zero.

#include "engine/core/world.h"

class RemoteRunCounts : public engine::WorldService {
 public:
  explicit RemoteRunCounts(engine::World&) {}

  int configurationFailures = 0;
  int adStartSignals = 0;
};
