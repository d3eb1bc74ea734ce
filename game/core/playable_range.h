#pragma once
// Stored numbers held to what play can reach. Saves are edited, corrupted or written by
// other versions; every reader of a stored number goes through HeldInRange, so a value
// outside its range is never used and never silently taken: the log names it.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/log.h"
#include "engine/storage/json_text.h"

template <class Number>
struct PlayableRange {
  Number lowest;
  Number highest;
};

// `value` within `range`: one outside it becomes the nearer end, NaN becomes `range.lowest`;
// either way with a log line that starts with `what` ("Saved gold").
template <class Number>
Number HeldInRange(Number value, PlayableRange<Number> range, std::string_view what, engine::Log& log) {
  if (value >= range.lowest && value <= range.highest) return value;  // false for NaN
  const Number held = value > range.highest ? range.highest : range.lowest;
  auto text = [](Number number) {
    std::string out;
    if constexpr (std::is_same_v<Number, float>) {
      engine::AppendJsonFloat(out, number);
    } else if constexpr (std::is_same_v<Number, double>) {
      engine::AppendJsonDouble(out, number);
    } else {
      engine::AppendJsonInteger(out, number);
    }
    return out;
  };
  log.Write(std::string(what) + " = " + text(value) + " is outside " + text(range.lowest) + ".." + text(range.highest) +
            "; using " + text(held));
  return held;
}

// Counters and levels step by adding; this sum stops at the ends of int instead of
// overflowing.
inline int AddWithoutOverflow(int value, int step) {
  const std::int64_t sum = static_cast<std::int64_t>(value) + step;
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}
