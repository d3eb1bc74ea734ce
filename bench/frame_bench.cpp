// What one frame of the playground costs: the game's own step, and the drawing of a
// 540 x 960 frame with SDL's software renderer (all on the CPU, the worst case).

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>

#include "app/game_session.h"
#include "app/window/frame_painter.h"
#include "app/window/text_cache.h"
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

// Paints 540 x 960 frames into a target of the given size: a full-size target counts
// the software rasteriser too; a 1 x 1 target leaves what a GPU renderer costs the CPU
// (projection, sorting, text layout and submitting the geometry).
void PaintInto(benchmark::State& state, int width, int height) {
  auto session = PlaygroundAfter(static_cast<float>(state.range(0)));
  TTF_Init();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    app::FramePainter painter(renderer, app::FindFontFile(std::nullopt));
    for (auto _ : state) painter.Paint(session->world());
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
}

void BM_PaintPlaygroundSoftware(benchmark::State& state) { PaintInto(state, 540, 960); }
BENCHMARK(BM_PaintPlaygroundSoftware)->Arg(2)->Arg(90)->Unit(benchmark::kMicrosecond);

void BM_PaintPlaygroundSubmission(benchmark::State& state) { PaintInto(state, 1, 1); }
BENCHMARK(BM_PaintPlaygroundSubmission)->Arg(2)->Arg(90)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
