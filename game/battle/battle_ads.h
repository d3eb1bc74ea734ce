#pragma once
// The battle's ad requests through the ad bridge, with the battle's pacing of
// interstitials: each needs 30 seconds since the last request and restarts that count.
#include <functional>

class GameValues;

namespace battle_ads {

inline constexpr float kSecondsBetweenInterstitials = 30;

// If `values.interDelay` allows: asks for an interstitial now and resets the count.
// Returns whether it asked.
bool RequestPacedInterstitial(GameValues& values);

// A rewarded video through the bridge. Without a bridge no video can play, so `fail`
// runs at once, as it does when the bridge has none loaded.
void RequestRewarded(std::function<void()> complete, std::function<void()> fail);

}  // namespace battle_ads
