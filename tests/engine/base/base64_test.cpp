/*
 * Checks base64 in both directions on known pairs, and that decoding returns nullopt for text that
 * is not in canonical form.
 */
#include "engine/base/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct Sample {
  std::string bytes;
  std::string text;
};

// The test vectors of the base64 standard, and bytes no text character has.
TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  // Lengths 1, 2 and 3 cover two, one and no padding signs. The last sample passes its length
  // because the leading zero byte would otherwise end the string at once.
  const Sample samples[] = {{"", ""},
                            {"f", "Zg=="},
                            {"fo", "Zm8="},
                            {"foo", "Zm9v"},
                            {"foob", "Zm9vYg=="},
                            {"fooba", "Zm9vYmE="},
                            {"foobar", "Zm9vYmFy"},
                            {std::string("\0\xff\xfe", 3), "AP/+"}};
  for (const Sample& s : samples) {
    EXPECT_EQ(EncodeBase64(s.bytes), s.text);
    EXPECT_EQ(DecodeBase64(s.text), s.bytes) << s.text;
  }
}

TEST(Base64, RefusesWhatIsNotCanonical) {
  // "Zh==" has the right shape but sets bits that padding discards: it would give the same "f" as
  // "Zg==". The others have wrong lengths, misplaced padding or characters outside the alphabet.
  for (const char* text : {"Zg=", "Zg", "Z===", "Zh==", "Zm9v\n", "Zm 9", "Zg==Zg==", "=Zg=", "Zm9*"}) {
    EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace engine
