// What one frame of the playground costs the game's own step (the drawing is in
// paint_bench.cpp).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <ostream>

#include "app/driver/core_commands.h"
#include "app/driver/driver.h"
#include "app/driver/playground_commands.h"
#include "app/driver/scene_commands.h"
#include "app/game_session.h"
#include "bench/bench_folder.h"
#include "bench/screen_driver.h"
#include "engine/core/world.h"
#include "game/playground/monster_spawner.h"

namespace {

constexpr float kFrame = 1.0f / 60;

app::AppOptions BenchOptions() {
  app::AppOptions options;
  options.dataDir = bench::FreshFolder("frame");
  options.quietLog = true;
  return options;
}

std::unique_ptr<app::GameSession> PlaygroundAfter(float seconds) {
  auto session = std::make_unique<app::GameSession>(BenchOptions());
  session->world().screen() = {540, 960};
  session->RunUntilPlayground(kFrame);
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) session->world().Step(kFrame);
  return session;
}

// A playground holding exactly `monsters` monsters (3 to 16): the game runs until the
// spawner has placed that many, and a spawner that could place more is stopped, so the
// field stays as it is for the whole timed loop.
std::unique_ptr<app::GameSession> PlaygroundWith(int monsters) {
  auto session = PlaygroundAfter(2);
  engine::World& world = session->world();
  auto* spawner = world.FindObjectOfType<MonsterSpawner>();
  if (!spawner) return session;
  while (static_cast<int>(spawner->occupiedPositions.size()) < monsters) world.Step(kFrame);
  if (monsters < MonsterSpawner::kPlatformCount) spawner->SetEnabled(false);
  return session;
}

void BM_PlaygroundStep(benchmark::State& state) {
  const int monsters = static_cast<int>(state.range(0));
  auto session = PlaygroundWith(monsters);
  engine::World& world = session->world();
  const auto* spawner = world.FindObjectOfType<MonsterSpawner>();
  for (auto _ : state) world.Step(kFrame);
  const auto onField = spawner ? spawner->occupiedPositions.size() : 0;
  state.counters["monsters"] = static_cast<double>(onField);
  state.counters["objects"] = static_cast<double>(world.objects().size());
  if (static_cast<int>(onField) != monsters) state.SkipWithError("the field changed during the run");
}
// The cost should grow with the monsters, not with monsters times objects.
BENCHMARK(BM_PlaygroundStep)->Arg(3)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

// The headless driver on a full field, as balance runs use it: `advance 60` a time.
// The counter is game seconds simulated per second of wall time.
void BM_DriveFullField(benchmark::State& state) {
  bench::NullBuffer discard;
  std::ostream out(&discard);
  const app::AppOptions options = BenchOptions();
  app::Driver driver([&options] { return std::make_unique<app::GameSession>(options); }, out);
  app::RegisterCoreCommands(driver);
  app::RegisterPlaygroundCommands(driver);
  driver.world().screen() = {540, 960};
  driver.RunLine("advance 90");
  constexpr double kSecondsPerLine = 60;
  for (auto _ : state) driver.RunLine("advance 60");
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(kSecondsPerLine * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DriveFullField)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of the game hub, which shows the stored record's figures every frame.
void BM_HubStep(benchmark::State& state) {
  bench::NullBuffer discard;
  std::ostream out(&discard);
  const app::AppOptions options = BenchOptions();
  app::Driver driver([&options] { return std::make_unique<app::GameSession>(options); }, out);
  app::RegisterCoreCommands(driver);
  app::RegisterSceneCommands(driver);
  driver.world().screen() = {540, 960};
  // Leaving the playground in the background saves the record the hub shows.
  for (const char* line :
       {"await-scene Playground", "focus false", "focus true", "load-scene Hub", "await-scene Hub"}) {
    driver.RunLine(line);
  }
  engine::World& world = driver.world();
  if (world.scenes().activeSceneName() != "Hub") {
    state.SkipWithError("the hub did not come up");
    return;
  }
  for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(BM_HubStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
