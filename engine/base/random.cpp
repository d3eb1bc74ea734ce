#include "engine/base/random.h"

#include <cmath>

namespace engine {

// Mapped by hand rather than with the standard distributions, whose output
// differs between standard libraries, so a seed gives the same game everywhere.
int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Draws below 2^32 mod span would favour the low values; skip them.
  const std::uint32_t biasedBelow = (0u - span) % span;
  std::uint32_t draw = engine_();
  while (draw < biasedBelow) draw = engine_();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + draw % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
  // lerp hits both ends exactly, where min + (max - min) * t could overshoot max.
  return std::lerp(minInclusive, maxInclusive, Value());
}

float Random::Value() {
  // 24 bits fill a float's mantissa, so every step is exact and 1 is reachable.
  constexpr float kLargest24Bit = 16777215.0f;
  return static_cast<float>(engine_() >> 8) / kLargest24Bit;
}

}  // namespace engine
