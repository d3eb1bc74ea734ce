// What drawing one 540 x 960 frame costs with SDL's software renderer (all on the CPU,
// the worst case): the playground with the three starting monsters and with a full
// field of 16, each popup screen over it, the title and a battle in full swing.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/window/frame_painter.h"
#include "app/window/text_cache.h"
#include "bench/bench_folder.h"
#include "bench/screen_driver.h"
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
  options.dataDir = bench::FreshFolder("paint");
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
// `turnCamera` moves the camera a little every frame, so nothing drawn can be reused;
// `stepWorld` runs the game 1/60 s between frames (untimed), as while it plays.
void PaintFrames(benchmark::State& state, engine::World& world, int width, int height, bool turnCamera = false,
                 bool stepWorld = false) {
  engine::Camera* mainCamera = engine::Camera::Main(world);
  const engine::Vector3 cameraAt = mainCamera ? mainCamera->transform().position() : engine::Vector3{};
  TTF_Init();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    app::FramePainter painter(renderer, surface, app::FindFontFile(std::nullopt));
    int frame = 0;
    for (auto _ : state) {
      if (turnCamera && mainCamera) {
        mainCamera->transform().SetPosition(cameraAt +
                                            engine::Vector3{0.001f * static_cast<float>(++frame % 100), 0, 0});
      }
      if (stepWorld) {
        state.PauseTiming();
        world.Step(1.0f / 60);
        state.ResumeTiming();
      }
      painter.Paint(world);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
}

void PaintInto(benchmark::State& state, int width, int height, bool turnCamera = false, bool stepWorld = false) {
  auto session = PlaygroundWith(static_cast<int>(state.range(0)));
  engine::World& world = session->world();
  if (MonstersOnTheField(world) != state.range(0)) {
    state.SkipWithError("the field did not fill");
    return;
  }
  PaintFrames(state, world, width, height, turnCamera, stepWorld);
}

void BM_PaintPlaygroundSoftware(benchmark::State& state) { PaintInto(state, 540, 960); }
BENCHMARK(BM_PaintPlaygroundSoftware)->Arg(3)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_PaintPlaygroundSoftwareMovingCamera(benchmark::State& state) { PaintInto(state, 540, 960, true); }
BENCHMARK(BM_PaintPlaygroundSoftwareMovingCamera)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_PaintPlaygroundSoftwareSteppedWorld(benchmark::State& state) { PaintInto(state, 540, 960, false, true); }
BENCHMARK(BM_PaintPlaygroundSoftwareSteppedWorld)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_PaintPlaygroundSubmission(benchmark::State& state) { PaintInto(state, 1, 1); }
BENCHMARK(BM_PaintPlaygroundSubmission)->Arg(3)->Arg(16)->Unit(benchmark::kMicrosecond);

// A screen brought up by driver lines (as a player would bring it up) or, where the game
// opens it on its own, shown directly; a few frames run so that it has come in. Unless
// `fromStart`, the lines start on a new game's playground.
void PaintScreen(benchmark::State& state, const std::vector<std::string>& lines, const char* shown, bool fromStart,
                 bool stepWorld = false) {
  app::AppOptions options;
  options.dataDir = bench::FreshFolder("paint");
  options.quietLog = true;
  bench::ScreenDriver game(options);
  if (!game.BringUp(state, lines, shown, fromStart)) return;
  engine::World& world = game.world();
  if (!fromStart) {
    if (!game.Run("advance 1")) {
      state.SkipWithError("the driver refused: advance 1");
      return;
    }
    if (!engine::Camera::Main(world)) {
      state.SkipWithError("the playground did not come up");
      return;
    }
  }
  PaintFrames(state, world, 540, 960, false, stepWorld);
}

void PaintPopup(benchmark::State& state, const std::vector<std::string>& lines, const char* shown = nullptr,
                bool stepWorld = false) {
  PaintScreen(state, lines, shown, false, stepWorld);
}

void BM_PaintWheel(benchmark::State& state) { PaintPopup(state, {"click WheelButton"}); }
BENCHMARK(BM_PaintWheel)->Unit(benchmark::kMicrosecond);

void BM_PaintCollection(benchmark::State& state) { PaintPopup(state, {"collection open"}); }
BENCHMARK(BM_PaintCollection)->Unit(benchmark::kMicrosecond);

void BM_PaintCollectionInfo(benchmark::State& state) {
  PaintPopup(state, {"collection open", "advance 0.5", "collection show 0"});
}
BENCHMARK(BM_PaintCollectionInfo)->Unit(benchmark::kMicrosecond);

// The same two screens while the game runs (the showcase dances, the playground below
// moves): what a frame's painting costs when last frame's pictures are not all current.
void BM_PaintCollectionRunning(benchmark::State& state) { PaintPopup(state, {"collection open"}, nullptr, true); }
BENCHMARK(BM_PaintCollectionRunning)->Unit(benchmark::kMicrosecond);

void BM_PaintCollectionInfoRunning(benchmark::State& state) {
  PaintPopup(state, {"collection open", "advance 0.5", "collection show 0"}, nullptr, true);
}
BENCHMARK(BM_PaintCollectionInfoRunning)->Unit(benchmark::kMicrosecond);

void BM_PaintLevelUp(benchmark::State& state) { PaintPopup(state, {}, "LevelUpPopup"); }
BENCHMARK(BM_PaintLevelUp)->Unit(benchmark::kMicrosecond);

void BM_PaintOffline(benchmark::State& state) { PaintPopup(state, {}, "OfflineEarnings"); }
BENCHMARK(BM_PaintOffline)->Unit(benchmark::kMicrosecond);

void BM_PaintSettings(benchmark::State& state) { PaintPopup(state, {"click SettingsButton"}); }
BENCHMARK(BM_PaintSettings)->Unit(benchmark::kMicrosecond);

// The new monster's reveal, after the first merge.
void BM_PaintReveal(benchmark::State& state) { PaintPopup(state, {"drag 4 7"}); }
BENCHMARK(BM_PaintReveal)->Unit(benchmark::kMicrosecond);

}  // namespace

// The title's logo over its dancers, the loading bar at its start.
void BM_PaintTitle(benchmark::State& state) { PaintScreen(state, {"frames 30"}, nullptr, true); }
BENCHMARK(BM_PaintTitle)->Unit(benchmark::kMicrosecond);

// The strongest monster fighting: the arena, its crowd, sparks and damage numbers.
void BM_PaintBattle(benchmark::State& state) {
  PaintPopup(state, {"battle ready 3 30", "battle open", "frames 30", "battle attack", "advance 4", "battle tap 10",
                     "advance 1"});
}
BENCHMARK(BM_PaintBattle)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
