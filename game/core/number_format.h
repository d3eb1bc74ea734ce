#pragma once

#include <string>

#include "engine/base/locale.h"

// Short text for an amount shown to the player: below 1000 a plain integer
// ("12"), otherwise a value under 1000 with one decimal and a suffix for the
// power of 1000 ("1.5K", "12.0M", "3.4aa").
std::string FormatLargeNumber(double number, const engine::Locale& locale);

// The suffix after `index` divisions by 1000, for index 0 to kLastSuffixIndex.
inline constexpr int kLastSuffixIndex = 212;
std::string LargeNumberSuffix(int index);
