/*
 * Splits seconds into whole hours and minutes, dropping the hours when there are none.
 */
#include "game/core/duration_text.h"

#include <algorithm>

std::string DurationText(double seconds) {
  // Clamping first keeps the cast in range; 11520 seconds give 192 minutes, "3 h 12 min".
  const long long minutes = static_cast<long long>(std::clamp(seconds, 0.0, 1e15) / 60);
  const long long hours = minutes / 60;
  const std::string rest = std::to_string(minutes % 60) + " min";
  return hours > 0 ? std::to_string(hours) + " h " + rest : rest;
}
