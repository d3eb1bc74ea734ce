#include "game/core/plain_number.h"

#include <charconv>

std::string PlainNumber(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}
