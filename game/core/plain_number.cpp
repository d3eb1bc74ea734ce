/*
 * Formats the number into a stack buffer and returns just the characters written.
 */
#include "game/core/plain_number.h"

#include "engine/base/number_chars.h"

#include <charconv>

std::string PlainNumber(double value) {
  char text[32];
  const auto end = engine::ToChars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}
