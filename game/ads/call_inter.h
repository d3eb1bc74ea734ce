#pragma once

#include <string>

#include "engine/core/component.h"

// A button's interstitial request: asks the ad bridge for one when at least 30 seconds
// have passed since the last interstitial request, and restarts that spacing.
class CallInter : public engine::Component {
 public:
  // Bound to buttons in the scene; the name is not used.
  void OnCLick(const std::string& adsname);
};
