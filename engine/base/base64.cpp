/*
 * Turns bytes into base64 text and back, three bytes to four characters by way of a 24-bit group.
 * Both directions rest on kAlphabet: the encoder indexes it, and the decoder looks characters up
 * in its inverse, built at compile time. The decoder accepts only what the encoder would write, so
 * each byte string has exactly one text.
 */
#include "engine/base/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// -1 for characters outside the alphabet.
constexpr std::array<int, 256> DecodeTable() {
  std::array<int, 256> table{};
  table.fill(-1);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  return table;
}

constexpr std::array<int, 256> kDecode = DecodeTable();

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      group = (group << 8) | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      // One byte fills two characters and two bytes fill three, hence k <= count: "M" (0x4D) makes
      // the group 0x4D0000 and the text "TQ==".
      text += k <= count ? kAlphabet[(group >> (18 - 6 * k)) & 0x3f] : '=';
    }
  }
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding only at the very end, one or two characters of it.
    std::size_t padding = 0;
    if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      int value = 0;
      if (k < 4 - padding) {
        // An '=' that was not counted as padding is looked up here and fails as -1, as in "AB=C".
        value = kDecode[static_cast<unsigned char>(text[i + k])];
        if (value < 0) return std::nullopt;
      }
      // Padding adds six zero bits, which keeps the byte positions fixed. "TR==" gives 0x4D1000,
      // whose stray 0x1000 fails the check below.
      group = (group << 6) | static_cast<std::uint32_t>(value);
    }
    // Canonical only: the bits under the padding must be zero.
    if ((padding == 1 && (group & 0xff) != 0) || (padding == 2 && (group & 0xffff) != 0)) return std::nullopt;
    for (std::size_t k = 0; k < 3 - padding; ++k) bytes += static_cast<char>((group >> (16 - 8 * k)) & 0xff);
  }
  return bytes;
}

}  // namespace engine
