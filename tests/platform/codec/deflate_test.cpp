/*
 * Packs texts and unpacks them again, feeds Inflate broken streams and compares Crc32 with known
 * values.
 */
#include "platform/codec/deflate.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Deflate, RoundTripsAndShrinksRepetitiveText) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "{\"type\": \"int\", \"value\": " + std::to_string(i) + "},\n";
  const std::string packed = Deflate(text);
  EXPECT_LT(packed.size(), text.size() / 4);
  // The second argument is the largest size allowed, and a text of exactly that size passes.
  EXPECT_EQ(Inflate(packed, text.size()), text);
}

TEST(Deflate, RefusesCutDamagedOrOverlongStreams) {
  const std::string text(10000, 'a');
  const std::string packed = Deflate(text);
  // A refusal is an empty optional, not a partial text: a stream must be whole and end where the
  // input ends.
  EXPECT_EQ(Inflate(packed.substr(0, packed.size() - 3), text.size()), std::nullopt) << "cut short";
  EXPECT_EQ(Inflate(packed + "x", text.size()), std::nullopt) << "bytes after the end";
  EXPECT_EQ(Inflate("not zlib", text.size()), std::nullopt);
  // A small stream that would unpack past the limit: the limit wins.
  EXPECT_EQ(Inflate(packed, text.size() - 1), std::nullopt);
}

TEST(Crc32, MatchesTheStandardCheckValue) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32(""), 0u);
}

}  // namespace
}  // namespace platform
