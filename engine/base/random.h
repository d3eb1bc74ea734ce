#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one seedable source of chance, so a seed replays a run exactly.
class Random {
 public:
  static constexpr std::uint32_t kDefaultSeed = 5489u;

  explicit Random(std::uint32_t seed = kDefaultSeed) : engine_(seed) {}

  void Seed(std::uint32_t seed) { engine_.seed(seed); }

  // Returns minInclusive when maxExclusive <= minInclusive.
  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);

  // Uniform in [0, 1], both ends included.
  float Value();

 private:
  std::mt19937 engine_;
};

}  // namespace engine
