// The cost of the large-number text every amount on screen goes through: a mix of
// everyday amounts, amounts of a late game (above 10^15) and amounts next to the
// largest double, where the most divisions by 1000 are counted. Each set is also given
// to std::to_chars (shortest form), the yardstick the formatter is held to.

#include <benchmark/benchmark.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/base/locale.h"
#include "game/core/number_format.h"

namespace {

void FormatEach(benchmark::State& state, const std::vector<double>& amounts) {
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatLargeNumber(amounts[i], engine::Locale::EnUs()));
    if (++i == amounts.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void ToCharsEach(benchmark::State& state, const std::vector<double>& amounts) {
  size_t i = 0;
  char text[32];
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text, amounts[i]).ptr);
    benchmark::ClobberMemory();
    if (++i == amounts.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

const std::vector<double> kEverydayAmounts{12.7, 1250, 987654321.0, 2.5e15, 1.7976931348623157e308};
const std::vector<double> kLateGameAmounts{2.5e15, 7.31e21, 4.4e33, 1.234e48, 9.87e75, 6.02e123, 3.3e200, 5.55e250};
const std::vector<double> kNearTheLargest{DBL_MAX, std::nextafter(DBL_MAX, 0.0), 1.5e308, 1.0e308, 9.99e307, 1.23e306};

void BM_FormatLargeNumber(benchmark::State& state) { FormatEach(state, kEverydayAmounts); }
BENCHMARK(BM_FormatLargeNumber);
void BM_ToCharsLargeNumber(benchmark::State& state) { ToCharsEach(state, kEverydayAmounts); }
BENCHMARK(BM_ToCharsLargeNumber);

void BM_FormatAboveTenToTheFifteen(benchmark::State& state) { FormatEach(state, kLateGameAmounts); }
BENCHMARK(BM_FormatAboveTenToTheFifteen);
void BM_ToCharsAboveTenToTheFifteen(benchmark::State& state) { ToCharsEach(state, kLateGameAmounts); }
BENCHMARK(BM_ToCharsAboveTenToTheFifteen);

void BM_FormatNearTheLargestDouble(benchmark::State& state) { FormatEach(state, kNearTheLargest); }
BENCHMARK(BM_FormatNearTheLargestDouble);
void BM_ToCharsNearTheLargestDouble(benchmark::State& state) { ToCharsEach(state, kNearTheLargest); }
BENCHMARK(BM_ToCharsNearTheLargestDouble);

}  // namespace

BENCHMARK_MAIN();
