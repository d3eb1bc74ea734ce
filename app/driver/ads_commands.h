#pragma once

namespace app {

class Driver;

// The simulated ads: start the ad system, steer fill, latency and show failures, play
// the viewer of a shown ad, and print the bridge's state and the SDK's request log.
void RegisterAdsCommands(Driver& driver);

}  // namespace app
