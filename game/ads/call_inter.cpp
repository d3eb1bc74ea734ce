/*
 * Passes a button press to the paced interstitial request, and does nothing while no game values
 * exist.
 */
#include "game/ads/call_inter.h"

#include "game/core/game_values.h"

void CallInter::OnCLick(const std::string& /*adsname*/) {
  if (GameValues* values = GameValues::values.get()) values->RequestPacedInterstitial();
}
