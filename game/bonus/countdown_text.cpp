/*
 * Rounds a span of seconds down to minutes and seconds: 125.9 gives 02:05, and 3600 gives 60:00.
 */
#include "game/bonus/countdown_text.h"

#include <cmath>
#include <cstdio>

std::string MinutesAndSeconds(float seconds) {
  const int minutes = static_cast<int>(std::floor(seconds / 60.0f));
  const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
  return text;
}
