// The cost of the large-number text every HUD label asks for each frame.

#include <benchmark/benchmark.h>

#include "engine/base/locale.h"
#include "game/core/number_format.h"

namespace {

void BM_FormatLargeNumber(benchmark::State& state) {
  const double amounts[] = {12.7, 1250, 987654321.0, 2.5e15, 1.7976931348623157e308};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatLargeNumber(amounts[i++ % 5], engine::Locale::EnUs()));
  }
}
BENCHMARK(BM_FormatLargeNumber);

}  // namespace

BENCHMARK_MAIN();
