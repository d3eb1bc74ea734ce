// murkle-arena in a web page: the game on the page's canvas, driven by the browser's
// animation frames with real time. page.js passes the options (the hosts) as arguments.

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/driver/driver.h"
#include "app/driver/game_commands.h"
#include "app/game_session.h"
#include "app/paint/scene_painter.h"
#include "app/web/browser_settings_store.h"
#include "app/web/page_input.h"
#include "app/web/web_audio_backend.h"
#include "app/web/webgl_surface.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"

namespace app {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kFontFile = "/fonts/DejaVuSans.ttf";
constexpr const char* kSettingsKey = "murkle-arena/settings.json";
// Holds the log file only: the settings live in the browser's storage.
constexpr const char* kDataFolder = "/murkle-arena";
// Longest step a frame may take: after a stall the game slows down instead of jumping.
constexpr double kLongestFrame = 0.1;

// clang-format off
EM_JS(void, TellFirstFrame, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});
// clang-format on

// The game in the page. The driver owns the session, so that the page's test hook can
// run the driver's commands (state, field, ...) on the game the player sees.
class Page {
 public:
  explicit Page(AppOptions options)
      : options_(std::move(options)),
        driver_(
            [this] {
              auto session =
                  std::make_unique<GameSession>(options_, std::make_unique<BrowserSettingsStore>(kSettingsKey));
              engine::World& world = session->world();
              world.Service<engine::Audio>().UseBackend<WebAudioBackend>(world.log());
              return session;
            },
            commandOutput_),
        surface_(kCanvas, kFontFile),
        painter_(surface_),
        input_([this]() -> engine::World& { return driver_.world(); }, kCanvas) {
    RegisterGameCommands(driver_);
    if (!surface_.ok()) driver_.world().log().Write("No WebGL on this page; nothing is drawn");
    if (!surface_.hasFont())
      driver_.world().log().Write(std::string("No font at ") + kFontFile + "; texts are not drawn");
    last_ = emscripten_get_now();
  }

  void Frame() {
    engine::World& world = driver_.world();
    int width = 1, height = 1;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    world.screen() = {width, height};
    const double now = emscripten_get_now();
    const auto elapsed = static_cast<float>(std::min((now - last_) / 1000.0, kLongestFrame));
    last_ = now;
    world.Step(elapsed);
    const double stepped = emscripten_get_now();
    if (world.quitDelivered()) {
      emscripten_cancel_main_loop();
      return;
    }
    if (surface_.ok()) {
      surface_.BeginFrame(width, height);
      painter_.Paint(world);
    }
    const double painted = emscripten_get_now();
    stepMs_ = stepped - now;
    paintMs_ = painted - stepped;
    if (frames_++ == 0) TellFirstFrame();
  }

  // One driver command line; the JSON lines it printed.
  const std::string& Command(const std::string& line) {
    commandOutput_.str({});
    driver_.RunLine(line);
    reply_ = commandOutput_.str();
    return reply_;
  }

  double stepMs() const { return stepMs_; }
  double paintMs() const { return paintMs_; }

 private:
  AppOptions options_;
  std::ostringstream commandOutput_;
  Driver driver_;
  WebGlSurface surface_;
  ScenePainter painter_;
  PageInput input_;
  double last_ = 0;
  double stepMs_ = 0, paintMs_ = 0;
  int frames_ = 0;
  std::string reply_;
};

std::unique_ptr<Page> page;

}  // namespace

}  // namespace app

extern "C" {

// The page's test hook (page.js turns it into window.murkle.command): runs one driver
// command on the running game and gives back what it printed.
EMSCRIPTEN_KEEPALIVE const char* murkle_command(const char* line) {
  static const std::string none;
  return app::page ? app::page->Command(line).c_str() : none.c_str();
}

// The last frame's cost in milliseconds: stepping the world, and painting it.
EMSCRIPTEN_KEEPALIVE double murkle_step_ms() { return app::page ? app::page->stepMs() : 0; }
EMSCRIPTEN_KEEPALIVE double murkle_paint_ms() { return app::page ? app::page->paintMs() : 0; }

}  // extern "C"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  app::ParsedOptions parsed = app::ParseOptions(arguments);
  for (const std::string& error : parsed.errors) std::cerr << "murkle-arena: " << error << "\n";
  if (!parsed.errors.empty()) return 2;
  app::AppOptions options = parsed.options;
  options.dataDir = app::kDataFolder;
  // The page lives as long as the tab: the browser ends it, not a return from main.
  app::page = std::make_unique<app::Page>(std::move(options));
  emscripten_set_main_loop([] { app::page->Frame(); }, 0, false);
  return 0;
}
