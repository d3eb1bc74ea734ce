#pragma once
// Numbers to text and back in the "C" style of std::to_chars and std::from_chars.
// Where the standard library converts floating point itself, these are its functions;
// where it does not (the libc++ of the web build), the portable forms below give the
// same text to the byte and read the same values.

#include <charconv>
#include <concepts>

namespace engine {

// The shortest text that reads back to `value`.
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, float value);
// As printf's %f, %e or %g would write it with `precision`.
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format, int precision);

std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
template <std::integral Integer>
std::from_chars_result FromChars(const char* first, const char* last, Integer& value) {
  return std::from_chars(first, last, value);
}

// The forms built on the C library, used where the standard library has none of its
// own; a test holds them to the library's wherever that has them.
namespace portable_chars {
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format, int precision);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
}  // namespace portable_chars

}  // namespace engine
