#pragma once

// The remaining seconds of the two boosts, saved with the game and restored on the first
// frame. The auto-merge component carries them; the save looks them up in the world.
class BoostTimers {
 public:
  float mergeTimer = 0;  // auto-merge seconds left
  float speedTimer = 0;  // speed-boost seconds left

 protected:
  // Virtual so that the engine's component lookup can find the carrier.
  virtual ~BoostTimers() = default;
};
