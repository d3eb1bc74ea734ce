/*
 * Resamples by walking the output frames and blending, for each, the two input frames around its
 * position.
 */
#include "app/window/pitched_samples.h"

#include <algorithm>
#include <cmath>

namespace app {

std::vector<std::int16_t> PitchedSamples(std::span<const std::int16_t> samples, int channels, float pitch) {
  if (channels < 1 || pitch <= 0) return {};
  const auto width = static_cast<std::size_t>(channels);
  const std::size_t inFrames = samples.size() / width;
  if (inFrames == 0) return {};
  // Rounded down: 5 frames at pitch 2 give 2.
  const auto outFrames = static_cast<std::size_t>(static_cast<double>(inFrames) / pitch);
  std::vector<std::int16_t> out(outFrames * width);
  for (std::size_t frame = 0; frame < outFrames; ++frame) {
    const double at = static_cast<double>(frame) * pitch;
    const std::size_t first = std::min(static_cast<std::size_t>(at), inFrames - 1);
    // The last frame has no successor and blends with itself: 100 frames at pitch 0.5 end on
    // position 99.5, so both indices are 99.
    const std::size_t second = std::min(first + 1, inFrames - 1);
    const double share = at - static_cast<double>(first);
    for (std::size_t c = 0; c < width; ++c) {
      const double a = samples[first * width + c];
      const double b = samples[second * width + c];
      // share stays below 1, so the result lies between a and b and fits 16 bits.
      out[frame * width + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * share));
    }
  }
  return out;
}

}  // namespace app
