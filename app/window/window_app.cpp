#include "app/window/window_app.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/data_folder_claim.h"
#include "app/game_session.h"
#include "app/quit_signals.h"
#include "app/window/display_check.h"
#include "app/window/frame_pacer.h"
#include "app/window/frame_painter.h"
#include "app/window/offscreen_render.h"
#include "app/window/png_writer.h"
#include "app/window/renderer_choice.h"
#include "app/window/sdl_input.h"
#include "app/window/sdl_mixer_backend.h"
#include "app/window/software_target.h"
#include "app/window/standard_error_silenced.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/input/clipboard.h"
#include "engine/render/camera.h"
#include "game/ui/screen_fade.h"

namespace app {

namespace {

// Longest step a frame may take: after a stall the game slows down instead of jumping.
constexpr float kLongestFrame = 0.1f;
constexpr float kScreenshotStep = 1.0f / 60.0f;

constexpr auto kPacedFrame = std::chrono::microseconds(16'667);  // 1/60 s
// Game time a screenshot may wait for the first scene with a camera to show.
constexpr float kLongestSceneWait = 10;

struct SdlLibraries {
  bool videoStarted = false;
  bool ok = false;
  std::string error;
  explicit SdlLibraries(Uint32 flags) {
    bool started = false;
    {
      // A failure is told in the game's own words below.
      const StandardErrorSilenced quiet;
      started = SDL_Init(flags) == 0;
    }
    if (!started) {
      error = SDL_GetError();
      return;
    }
    videoStarted = true;
    if (TTF_Init() != 0) {
      error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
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

int NoDisplay(const std::string& reason) {
  std::cerr << NoDisplayMessage(reason);
  return 1;
}

bool GrantsVsync(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

// How long the window's display shows one picture; a paced frame when it does not say.
FramePacer::Clock::duration RefreshOf(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return kPacedFrame;
  return std::chrono::duration_cast<FramePacer::Clock::duration>(
      std::chrono::duration<double>(1.0 / mode.refresh_rate));
}

}  // namespace

void PlayForScreenshot(engine::World& world, float seconds) {
  const int frames = static_cast<int>(std::lround(seconds / kScreenshotStep));
  const int longestWait = static_cast<int>(std::lround(kLongestSceneWait / kScreenshotStep));
  // The first scene the player sees: loaded and faded in.
  const auto waiting = [&world] {
    if (!engine::Camera::Main(world)) return true;
    for (const ScreenFade* fade : world.FindObjectsOfType<ScreenFade>()) {
      if (fade->fading()) return true;
    }
    return false;
  };
  for (int i = 0; !world.quitDelivered() && (i < frames || (waiting() && i < longestWait)); ++i) {
    world.Step(kScreenshotStep);
  }
}

int RunWindow(const AppOptions& options) {
  // Ask before SDL starts: without a display it would open a window nobody sees.
  const DisplayEnvironment environment = DisplayEnvironment::OfThisProcess();
  if (auto reason = WhyNoDisplay(environment)) return NoDisplay(*reason);
  // Before SDL starts here: the child must not share this process's display connection.
  const std::optional<bool> softwareOpenGl = ProbeSoftwareOpenGl();
  SdlLibraries sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!sdl.videoStarted) return NoDisplay("SDL could not start its video: " + sdl.error);
  if (auto reason = WhyNoDisplay(environment, SDL_GetCurrentVideoDriver())) return NoDisplay(*reason);
  if (!sdl.ok) {
    std::cerr << "murkle-arena: " << sdl.error << "\n";
    return 1;
  }
  const DataFolderClaim claim = ClaimDataFolder(options, std::cerr);
  if (claim.refused) return 3;
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window(
      SDL_CreateWindow("Murkle Arena", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
                       options.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      SDL_DestroyWindow);
  if (!window) {
    std::cerr << "murkle-arena: cannot open a window: " << SDL_GetError() << "\n"
              << "(no display? try --drive, or --screenshot FILE)\n";
    return 1;
  }
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(CreateWindowRenderer(window.get(), softwareOpenGl),
                                                                  SDL_DestroyRenderer);
  if (!renderer) {
    std::cerr << "murkle-arena: cannot draw in the window: " << SDL_GetError() << "\n";
    return 1;
  }

  GameSession session(options);
  engine::World& world = session.world();
  world.Service<engine::Audio>().UseBackend<SdlMixerBackend>(world.log());
  world.Service<engine::Clipboard>().Attach(
      [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
  FramePainter painter(renderer.get(), SDL_GetWindowPixelFormat(window.get()), FontOrWarn(options, world.log()));
  SdlInput input;
  // Without vsync nothing would hold the loop back: it sleeps to a 1/60 s grid.
  FramePacer pacer(kPacedFrame, GrantsVsync(renderer.get()), RefreshOf(window.get()));
  // SDL's software renderer draws on the window's surface, which some drawing then
  // writes to directly.
  const bool software = IsSoftwareRenderer(renderer.get());
  SDL_Surface* shownSurface = nullptr;
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  while (running) {
    MatchScreenToRenderer(renderer.get(), world);
    WindowSize size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        painter.ForgetCachedImages();
      }
      // Shown again, uncovered, resized: the window's pixels may be gone.
      if (event.type == SDL_WINDOWEVENT) painter.RepaintAll();
      if (input.Apply(event, world, size).closeRequested) running = false;
    }
    if (QuitSignalled()) running = false;
    if (!running) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const float elapsed = static_cast<float>((now - last) / ticksPerSecond);
    last = now;
    world.Step(std::min(elapsed, kLongestFrame));
    if (world.quitDelivered()) break;
    if (software) {
      // The window's surface keeps its pixels: only what changed is drawn and shown.
      SDL_Surface* const target = SDL_GetWindowSurface(window.get());
      if (target != shownSurface) painter.RepaintAll();
      shownSurface = target;
      painter.Retarget(target);
      const std::vector<SDL_Rect> changed = painter.PaintChanges(world);
      SDL_RenderFlush(renderer.get());
      if (!changed.empty()) {
        SDL_UpdateWindowSurfaceRects(window.get(), changed.data(), static_cast<int>(changed.size()));
      }
    } else {
      painter.Paint(world);
      SDL_RenderPresent(renderer.get());
    }
    std::this_thread::sleep_until(pacer.NextFrameAt(FramePacer::Clock::now()));
  }
  // Closing the window is the application's quit, with its save.
  session.Quit();
  return 0;
}

int RunScreenshot(const AppOptions& options) {
  const DataFolderClaim claim = ClaimDataFolder(options, std::cerr);
  if (claim.refused) return 3;
  GameSession session(options);
  engine::World& world = session.world();
  world.screen() = {options.windowWidth, options.windowHeight};
  PlayForScreenshot(world, options.screenshotAfter);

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
