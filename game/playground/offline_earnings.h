#pragma once

#include <string>
#include <vector>

// The offer of what the field earned while the game was closed, made once when the
// spawner has rebuilt a saved field.
class OfflineEarnings {
 public:
  // `lastLogin` is the save's time stamp; `monstersOnField` the saved level by platform.
  virtual void ShowOfflineEarning(const std::string& lastLogin, const std::vector<int>& monstersOnField) = 0;

 protected:
  // Virtual so that the engine's component lookup can find the carrier.
  virtual ~OfflineEarnings() = default;
};
