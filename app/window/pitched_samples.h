#pragma once
// A sound played faster or slower, as the mixer has no pitch of its own: 16-bit frames
// of `channels` interleaved samples, read at `pitch` times their speed with linear
// interpolation between neighbouring frames. Pitch 2 gives half as many frames, an
// octave higher.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace app {

std::vector<std::int16_t> PitchedSamples(std::span<const std::int16_t> samples, int channels, float pitch);

}  // namespace app
