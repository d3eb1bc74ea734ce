#pragma once
// What every fuzz target checks besides crashes: a broken promise of the reader ends the
// run, so libFuzzer keeps the input.

#include <cstdlib>

inline void Require(bool condition) {
  if (!condition) std::abort();
}
