// What a hanging server costs the frame loop: the playground stepped while its start-up
// requests and connectivity probe wait on a murkle-services that answers after 10 s,
// against the same run with a server that answers at once.

#include "app/game_session.h"
#include "bench/bench_folder.h"
#include "engine/core/world.h"
#include "platform/http/web_requests.h"
#include "services/services_server.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace {

void BM_PlaygroundStepWhileServerHangs(benchmark::State& state) {
  const bool hanging = state.range(0) != 0;
  services::ServicesServer server(R"({"game":[{"id":53}]})");
  server.faults().delayMs = hanging ? 10'000 : 0;
  std::string error;
  if (!server.Start(0, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  app::AppOptions options;
  options.dataDir = bench::FreshFolder("remote");
  options.quietLog = true;
  options.configHost = options.deviceHost = server.baseUrl();
  options.probeUrl = server.baseUrl() + "/probe";
  app::GameSession session(options);
  engine::World& world = session.world();
  session.RunUntilPlayground();
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);  // the probe sent

  double worstMicroseconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world.Step(1.0f / 60);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    worstMicroseconds = std::max(worstMicroseconds, took.count());
  }
  state.counters["worst_us"] = worstMicroseconds;
  state.counters["in_flight"] = world.Service<platform::WebRequests>().inFlightCount();
  server.Stop();
}
// Iterations stay within the 10 s the hanging server takes, so requests are in flight
// throughout (in_flight shows it).
BENCHMARK(BM_PlaygroundStepWhileServerHangs)->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
