// The cost of the large-number text every amount on screen goes through: a mix of
// everyday amounts, amounts of a late game (above 10^15) and amounts next to the
// largest double, where the most divisions by 1000 are counted.

#include <benchmark/benchmark.h>

#include <cfloat>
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

void BM_FormatLargeNumber(benchmark::State& state) {
  FormatEach(state, {12.7, 1250, 987654321.0, 2.5e15, 1.7976931348623157e308});
}
BENCHMARK(BM_FormatLargeNumber);

void BM_FormatAboveTenToTheFifteen(benchmark::State& state) {
  FormatEach(state, {2.5e15, 7.31e21, 4.4e33, 1.234e48, 9.87e75, 6.02e123, 3.3e200, 5.55e250});
}
BENCHMARK(BM_FormatAboveTenToTheFifteen);

void BM_FormatNearTheLargestDouble(benchmark::State& state) {
  FormatEach(state, {DBL_MAX, std::nextafter(DBL_MAX, 0.0), 1.5e308, 1.0e308, 9.99e307, 1.23e306});
}
BENCHMARK(BM_FormatNearTheLargestDouble);

}  // namespace

BENCHMARK_MAIN();
