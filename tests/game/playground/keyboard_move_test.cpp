/*
 * A table of key names is run through KeyboardMove::PlatformOfKey and each answer is compared with
 * the expected platform, or with no platform at all.
 */
#include "game/playground/keyboard_move.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// An empty optional means that the key names no platform.
struct KeyCase {
  const char* key;
  std::optional<int> platform;
};

TEST(KeyboardMove, KeysNameThePlatformsInHexadecimalLeavingTheUpgradeShortcuts) {
  // Plain 1, 2 and 3 give nothing, so those platforms are reached from the keypad. Letters count
  // in either case up to F, which is 15; G is past the range.
  const KeyCase cases[] = {{"0", 0},
                           {"7", 7},
                           {"9", 9},
                           {"A", 10},
                           {"f", 15},
                           {"Keypad 1", 1},
                           {"Keypad 3", 3},
                           {"Keypad 0", 0},
                           {"1", std::nullopt},
                           {"2", std::nullopt},
                           {"3", std::nullopt},
                           {"G", std::nullopt},
                           {"Tab", std::nullopt},
                           {"", std::nullopt}};
  for (const KeyCase& c : cases) EXPECT_EQ(KeyboardMove::PlatformOfKey(c.key), c.platform) << c.key;
}

}  // namespace
