// What drawing one 540 x 960 frame of the playground costs with SDL's software
// renderer (all on the CPU, the worst case), with the three starting monsters and
// with a full field of 16.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>

#include "app/game_session.h"
#include "app/window/frame_painter.h"
#include "app/window/text_cache.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/playground/monster_spawner.h"
#include "game/playground/platform.h"

namespace {

int MonstersOnTheField(const engine::World& world) {
  int monsters = 0;
  for (int index = 0; index < MonsterSpawner::kPlatformCount; ++index) {
    const engine::GameObject* platform = FindPlatform(world, index);
    if (platform && platform->childCount() > 0) ++monsters;
  }
  return monsters;
}

// A new game played on the fixed clock until `monsters` stand on the field (the
// spawner fills it within 90 s), with at most two minutes of game time.
std::unique_ptr<app::GameSession> PlaygroundWith(int monsters) {
  app::AppOptions options;
  options.dataDir = std::filesystem::temp_directory_path() / "murkle-paint-bench";
  std::filesystem::remove_all(*options.dataDir);
  options.quietLog = true;
  auto session = std::make_unique<app::GameSession>(options);
  engine::World& world = session->world();
  world.screen() = {540, 960};
  session->RunUntilPlayground();
  for (int frame = 0; frame < 120 * 60 && MonstersOnTheField(world) < monsters; ++frame) world.Step(1.0f / 60);
  return session;
}

// Paints frames of the playground into a target of the given size: a full-size target
// counts the software rasteriser too; a 1 x 1 target leaves what a GPU renderer costs
// the CPU (projection, sorting, text layout and submitting the geometry).
// `turnCamera` moves the camera a little every frame, so nothing drawn can be reused.
void PaintInto(benchmark::State& state, int width, int height, bool turnCamera = false) {
  auto session = PlaygroundWith(static_cast<int>(state.range(0)));
  engine::World& world = session->world();
  if (MonstersOnTheField(world) != state.range(0)) {
    state.SkipWithError("the field did not fill");
    return;
  }
  engine::Transform& camera = engine::Camera::Main(world)->transform();
  const engine::Vector3 cameraAt = camera.position();
  TTF_Init();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    app::FramePainter painter(renderer, surface->format->format, app::FindFontFile(std::nullopt));
    int frame = 0;
    for (auto _ : state) {
      if (turnCamera) camera.SetPosition(cameraAt + engine::Vector3{0.001f * static_cast<float>(++frame % 100), 0, 0});
      painter.Paint(world);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
}

void BM_PaintPlaygroundSoftware(benchmark::State& state) { PaintInto(state, 540, 960); }
BENCHMARK(BM_PaintPlaygroundSoftware)->Arg(3)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_PaintPlaygroundSoftwareMovingCamera(benchmark::State& state) { PaintInto(state, 540, 960, true); }
BENCHMARK(BM_PaintPlaygroundSoftwareMovingCamera)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_PaintPlaygroundSubmission(benchmark::State& state) { PaintInto(state, 1, 1); }
BENCHMARK(BM_PaintPlaygroundSubmission)->Arg(3)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
