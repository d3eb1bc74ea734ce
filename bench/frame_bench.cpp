// What one frame of the playground costs the game's own step (the drawing is in
// paint_bench.cpp).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/game_session.h"
#include "engine/core/world.h"

namespace {

std::unique_ptr<app::GameSession> PlaygroundAfter(float seconds) {
  app::AppOptions options;
  options.dataDir = std::filesystem::temp_directory_path() / "murkle-frame-bench";
  std::filesystem::remove_all(*options.dataDir);
  options.quietLog = true;
  auto session = std::make_unique<app::GameSession>(options);
  session->world().screen() = {540, 960};
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) session->world().Step(1.0f / 60);
  return session;
}

void BM_PlaygroundStep(benchmark::State& state) {
  auto session = PlaygroundAfter(static_cast<float>(state.range(0)));
  for (auto _ : state) session->world().Step(1.0f / 60);
}
// After 2 s the field holds the three starting monsters; after 90 s it is full.
BENCHMARK(BM_PlaygroundStep)->Arg(2)->Arg(90)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
