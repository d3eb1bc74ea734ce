// What each frame of each screen costs, step and drawing together, frame by frame:
// a few hundred frames of every screen a player meets, drawn with SDL's software
// renderer at 540 x 960 (the worst case), with the median, the 99th percentile and
// the worst frame. CPU time of the thread is the figure (a loaded machine stretches
// wall time); the worst wall time is given beside it.

#include <benchmark/benchmark.h>
#include <time.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/window/frame_painter.h"
#include "app/window/text_cache.h"
#include "bench/bench_folder.h"
#include "bench/screen_driver.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 300;

double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// A screen reached by driver lines from a new game's playground (and, where the game
// opens it on its own, shown directly), then kFrames frames stepped and drawn.
void FrameTimes(benchmark::State& state, const std::vector<std::string>& lines, const char* shown = nullptr) {
  app::AppOptions options;
  options.dataDir = bench::FreshFolder("frame-time");
  options.quietLog = true;
  bench::ScreenDriver game(options);
  if (!game.BringUp(state, lines, shown, false)) return;
  engine::World& world = game.world();
  if (!game.Run("frames 10")) {
    state.SkipWithError("the driver refused: frames 10");
    return;
  }

  TTF_Init();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::vector<double> cpu, wall;
  {
    app::FramePainter painter(renderer, surface, app::FindFontFile(std::nullopt));
    painter.Paint(world);  // the first sight of every text is rasterised once
    for (auto _ : state) {
      cpu.clear();
      wall.clear();
      for (int frame = 0; frame < kFrames; ++frame) {
        const double cpuBefore = ThreadCpuMilliseconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        world.Step(kFrame);
        painter.Paint(world);
        cpu.push_back(ThreadCpuMilliseconds() - cpuBefore);
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallBefore).count());
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
  state.counters["p50_ms"] = Percentile(cpu, 0.5);
  state.counters["p99_ms"] = Percentile(cpu, 0.99);
  state.counters["max_ms"] = *std::max_element(cpu.begin(), cpu.end());
  state.counters["wall_max_ms"] = *std::max_element(wall.begin(), wall.end());
}

void BM_FramesPlaygroundFull(benchmark::State& state) { FrameTimes(state, {"advance 90"}); }
void BM_FramesWheel(benchmark::State& state) { FrameTimes(state, {"click WheelButton"}); }
void BM_FramesCollection(benchmark::State& state) { FrameTimes(state, {"collection open"}); }
void BM_FramesCollectionInfo(benchmark::State& state) {
  FrameTimes(state, {"collection open", "advance 0.5", "collection show 0"});
}
void BM_FramesLevelUp(benchmark::State& state) { FrameTimes(state, {}, "LevelUpPopup"); }
void BM_FramesOffline(benchmark::State& state) { FrameTimes(state, {}, "OfflineEarnings"); }
void BM_FramesSettings(benchmark::State& state) { FrameTimes(state, {"click SettingsButton"}); }
void BM_FramesReveal(benchmark::State& state) { FrameTimes(state, {"drag 4 7"}); }
void BM_FramesHub(benchmark::State& state) { FrameTimes(state, {"load-scene Hub", "await-scene Hub"}); }
// The fight itself, from the attack on, without taps.
void BM_FramesBattle(benchmark::State& state) {
  FrameTimes(state, {"battle ready 3 6", "frames 10", "battle open", "frames 30", "battle attack"});
}

// One run of kFrames frames each: the counters are the figures.
BENCHMARK(BM_FramesPlaygroundFull)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesWheel)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesCollection)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesCollectionInfo)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesLevelUp)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesOffline)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesSettings)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesReveal)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesHub)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
