#pragma once

#include <cmath>

// base^exponent × factor as the game's price, experience and bonus formulas define it:
// in single precision. The power is taken in double and rounded to float, the product
// is a float product, and only the result is widened to double. Past float range the
// result is infinity.
inline double FloatPowerTimes(float base, float exponent, float factor) {
  const auto power = static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
  return static_cast<double>(power * factor);
}
