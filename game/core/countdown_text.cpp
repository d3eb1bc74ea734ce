#include "game/core/countdown_text.h"

#include <charconv>
#include <cmath>

namespace {

// As printf's "%02d": at least two characters, a single digit led by a zero. The HUD
// writes its countdowns every frame, so this stays clear of the printf machinery.
void AppendTwoDigits(std::string& text, int value) {
  char digits[16];
  char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  if (end - digits == 1) text += '0';
  text.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace

std::string MinutesAndSeconds(float seconds) {
  const int minutes = static_cast<int>(std::floor(seconds / 60.0f));
  const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
  std::string text;
  AppendTwoDigits(text, minutes);
  text += ':';
  AppendTwoDigits(text, rest);
  return text;
}
