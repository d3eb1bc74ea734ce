/*
 * Tests the seeded random generator from two sides: equal seeds must repeat the same sequence, and
 * the values drawn must stay in their ranges and spread over them. The seed tests compare long
 * mixed sequences from Draws, while the range tests use fixed seeds, so a failure can be repeated.
 * Integer ranges exclude their maximum, whereas float ranges may return it.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// A mix of every kind of draw, so any call that ignores the seed shows up.
std::vector<double> Draws(Random& random) {
  std::vector<double> draws;
  for (int i = 0; i < 100; ++i) {
    draws.push_back(random.Range(-1000, 1000));
    draws.push_back(random.Range(-2.0f, 8.0f));
    draws.push_back(random.Value());
  }
  return draws;
}

TEST(Random, SameSeedGivesTheSameSequence) {
  Random first(42);
  Random second(42);
  EXPECT_EQ(Draws(first), Draws(second));
}

TEST(Random, SeedRestartsTheSequence) {
  Random random(7);
  // These 300 draws move the generator well past its start, so the later match shows that Seed
  // resets its whole state.
  const auto before = Draws(random);
  random.Seed(7);
  EXPECT_EQ(Draws(random), before);
}

TEST(Random, DefaultConstructionUsesTheDefaultSeed) {
  Random implicit;
  Random explicitSeed(Random::kDefaultSeed);
  EXPECT_EQ(Draws(implicit), Draws(explicitSeed));
}

TEST(Random, DifferentSeedsGiveDifferentSequences) {
  Random first(1);
  Random second(2);
  EXPECT_NE(Draws(first), Draws(second));
}

struct IntRange {
  int min;
  int max;
};

class RandomIntRange : public testing::TestWithParam<IntRange> {};

TEST_P(RandomIntRange, StaysWithinMinInclusiveMaxExclusive) {
  const auto [min, max] = GetParam();
  Random random(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = random.Range(min, max);
    ASSERT_GE(value, min);
    ASSERT_LT(value, max);
    seen.insert(value);
  }
  // Widening first avoids int overflow: INT_MIN to INT_MAX spans 4294967295 values.
  const long long span = static_cast<long long>(max) - min;
  // With at most 8 possible values, 2000 draws practically cannot miss one, while wide ranges
  // could never be covered.
  if (span <= 8) {
    EXPECT_EQ(static_cast<long long>(seen.size()), span) << "every value turns up";
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRange,
                         testing::Values(IntRange{0, 1}, IntRange{0, 2}, IntRange{-5, 3}, IntRange{10, 13},
                                         IntRange{INT_MIN, INT_MIN + 3}, IntRange{INT_MAX - 4, INT_MAX},
                                         IntRange{INT_MIN, INT_MAX}, IntRange{-1000000, 1000000}));

TEST(Random, EmptyOrReversedIntRangeGivesTheMinimum) {
  Random random;
  // The last pair would overflow int if its width were computed before the order of the ends is
  // checked.
  for (const IntRange range : {IntRange{5, 5}, IntRange{5, 4}, IntRange{INT_MAX, INT_MIN}}) {
    EXPECT_EQ(random.Range(range.min, range.max), range.min);
  }
}

TEST(Random, IntRangeIsNotBiased) {
  Random random(11);
  constexpr int kBuckets = 10;
  constexpr int kDraws = 100000;
  int counts[kBuckets] = {};
  for (int i = 0; i < kDraws; ++i) ++counts[random.Range(0, kBuckets)];
  // Each bucket expects 10000 draws and may be off by 1000, about ten standard deviations, so only
  // real bias fails.
  for (int count : counts) EXPECT_NEAR(count, kDraws / kBuckets, kDraws / kBuckets / 10);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
  struct FloatRange {
    float min;
    float max;
  };
  Random random(5);
  // The range from 3 to 3 can only return its maximum, which is why the upper check allows
  // equality.
  for (const FloatRange range : {FloatRange{0.0f, 1.0f}, FloatRange{-2.5f, 2.5f}, FloatRange{0.1f, 0.3f},
                                 FloatRange{3.0f, 3.0f}, FloatRange{-1e30f, 1e30f}}) {
    for (int i = 0; i < 2000; ++i) {
      const float value = random.Range(range.min, range.max);
      ASSERT_GE(value, range.min);
      ASSERT_LE(value, range.max);
    }
  }
}

TEST(Random, ValueCoversTheUnitInterval) {
  Random random(9);
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  // Bounds alone would accept a constant, so 20000 draws must also come within 0.01 of both ends.
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
}

}  // namespace
}  // namespace engine
