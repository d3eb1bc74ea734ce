#include "app/window/window_app.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

#include "app/game_session.h"
#include "app/window/frame_painter.h"
#include "app/window/offscreen_render.h"
#include "app/window/png_writer.h"
#include "app/window/sdl_input.h"
#include "app/window/sdl_mixer_backend.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"

namespace app {

namespace {

// Longest step a frame may take: after a stall the game slows down instead of jumping.
constexpr float kLongestFrame = 0.1f;
constexpr float kScreenshotStep = 1.0f / 60.0f;

struct SdlLibraries {
  bool ok = false;
  explicit SdlLibraries(Uint32 flags) {
    if (SDL_Init(flags) != 0) {
      std::cerr << "murkle-arena: cannot start SDL: " << SDL_GetError() << "\n";
      return;
    }
    if (TTF_Init() != 0) {
      std::cerr << "murkle-arena: cannot start SDL_ttf: " << TTF_GetError() << "\n";
      return;
    }
    ok = true;
  }
  ~SdlLibraries() {
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
  }
};

std::filesystem::path FontOrWarn(const AppOptions& options, engine::Log& log) {
  const std::filesystem::path font = FindFontFile(options.fontFile);
  if (font.empty()) log.Write("No DejaVu Sans font found (install fonts-dejavu-core); texts are not drawn");
  return font;
}

void MatchScreenToRenderer(SDL_Renderer* renderer, engine::World& world) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) == 0 && width > 0 && height > 0) {
    world.screen() = {width, height};
  }
}

}  // namespace

int RunWindow(const AppOptions& options) {
  SdlLibraries sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!sdl.ok) return 1;
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window(
      SDL_CreateWindow("Murkle Arena", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.windowWidth, options.windowHeight,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      SDL_DestroyWindow);
  if (!window) {
    std::cerr << "murkle-arena: cannot open a window: " << SDL_GetError() << "\n"
              << "(no display? try --drive, or --screenshot FILE)\n";
    return 1;
  }
  SDL_Renderer* raw = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!raw) raw = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE);
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(raw, SDL_DestroyRenderer);
  if (!renderer) {
    std::cerr << "murkle-arena: cannot draw in the window: " << SDL_GetError() << "\n";
    return 1;
  }

  GameSession session(options);
  engine::World& world = session.world();
  world.Service<engine::Audio>().UseBackend<SdlMixerBackend>(world.log());
  FramePainter painter(renderer.get(), SDL_GetWindowPixelFormat(window.get()), FontOrWarn(options, world.log()));
  SdlInput input;
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  while (running) {
    MatchScreenToRenderer(renderer.get(), world);
    WindowSize size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (input.Apply(event, world, size).closeRequested) running = false;
    }
    if (!running) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const float elapsed = static_cast<float>((now - last) / ticksPerSecond);
    last = now;
    world.Step(std::min(elapsed, kLongestFrame));
    if (world.quitDelivered()) break;
    painter.Paint(world);
    SDL_RenderPresent(renderer.get());
  }
  // Closing the window is the application's quit, with its save.
  session.Quit();
  return 0;
}

int RunScreenshot(const AppOptions& options) {
  GameSession session(options);
  engine::World& world = session.world();
  world.screen() = {options.windowWidth, options.windowHeight};
  const int frames = static_cast<int>(std::lround(options.screenshotAfter / kScreenshotStep));
  for (int i = 0; i < frames && !world.quitDelivered(); ++i) world.Step(kScreenshotStep);

  std::string error;
  const std::optional<RgbaImage> image = RenderOffscreen(world, FontOrWarn(options, world.log()), &error);
  if (!image || !WritePng(*options.screenshot, *image, &error)) {
    std::cerr << "murkle-arena: " << error << "\n";
    return 1;
  }
  session.Quit();
  return 0;
}

}  // namespace app
