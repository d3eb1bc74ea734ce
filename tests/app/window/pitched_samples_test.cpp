/*
 * Checks how PitchedSamples resamples interleaved 16-bit sound at several pitches, and that input
 * it cannot use gives an empty result.
 */
#include "app/window/pitched_samples.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

// Two channels, four frames: left rises by 100, right falls by 100.
const std::vector<std::int16_t> kStereo{0, 0, 100, -100, 200, -200, 300, -300};

TEST(PitchedSamples, TwiceAsFastKeepsEveryOtherFrameOfEachChannel) {
  EXPECT_EQ(PitchedSamples(kStereo, 2, 2), (std::vector<std::int16_t>{0, 0, 200, -200}));
}

TEST(PitchedSamples, HalfAsFastFillsTheFramesBetweenByTheirNeighbours) {
  // Eight frames come from four. The second reads at position 0.5, halfway between 0 and 100,
  // hence 50; the last reads at 3.5, past the final frame, and repeats 300.
  EXPECT_EQ(PitchedSamples(kStereo, 2, 0.5f), (std::vector<std::int16_t>{0, 0, 50, -50, 100, -100, 150, -150, 200, -200,
                                                                         250, -250, 300, -300, 300, -300}));
}

TEST(PitchedSamples, AtPitchOneTheSoundIsUnchanged) { EXPECT_EQ(PitchedSamples(kStereo, 2, 1), kStereo); }

TEST(PitchedSamples, NothingToReadGivesNothing) {
  // In turn: no samples, no channels, no pitch.
  EXPECT_TRUE(PitchedSamples({}, 2, 1.5f).empty());
  EXPECT_TRUE(PitchedSamples(kStereo, 0, 1.5f).empty());
  EXPECT_TRUE(PitchedSamples(kStereo, 2, 0).empty());
}

}  // namespace
}  // namespace app
