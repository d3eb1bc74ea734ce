#include "app/game_session.h"

#include <cmath>
#include <csignal>
#include <string>

#include "app/remote_settings.h"
#include "content/remote_interface.h"
#include "content/scenes.h"
#include "engine/base/application.h"
#include "engine/base/locale.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/keyboard_focus.h"
#include "game/core/game_values.h"
#include "game/frontend/display_settings.h"

namespace app {

namespace {

constexpr const char* kLocaleKey = "locale";

void ChooseLocale(engine::World& world, const AppOptions& options) {
  const std::string name = options.locale.value_or(world.settings().GetString(kLocaleKey, "en-US"));
  if (const engine::Locale* locale = engine::Locale::ByName(name)) {
    engine::Locale::SetCurrent(*locale);
  } else {
    world.log().Write("Unknown locale " + name + ", using en-US");
    engine::Locale::SetCurrent(engine::Locale::EnUs());
  }
}

}  // namespace

std::filesystem::path GameSession::DataFolderOf(const AppOptions& options) {
  // The engine knows no game: it learns the app's name and the screen a world starts
  // with (the window's size) before the world is made or its folder is named.
  engine::Application::Describe({kAppName, options.windowWidth, options.windowHeight});
  return options.dataDir.value_or(engine::DefaultDataFolder());
}

GameSession::GameSession(const AppOptions& options, std::unique_ptr<engine::SettingsStore> settingsStore) {
  dataFolder_ = DataFolderOf(options);
  world_ = std::make_unique<engine::World>();
  engine::World& w = *world_;
  // Past a file-size limit a write should fail (EFBIG) and the save report it, rather
  // than the signal ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  w.log().SetEcho(!options.quietLog);
  std::string error;
  if (settingsStore) {
    if (engine::EnsureFolder(dataFolder_, &error)) w.log().OpenFile(dataFolder_ / (std::string(kAppName) + ".log"));
    w.settings().AttachStore(std::move(settingsStore), w.log());
  } else if (engine::EnsureFolder(dataFolder_, &error)) {
    w.log().OpenFile(dataFolder_ / (std::string(kAppName) + ".log"));
    w.settings().AttachFile(dataFolder_ / "settings.json", w.log());
  } else {
    // Play on without storage rather than refuse to start; nothing is overwritten.
    w.log().Write("Data folder " + dataFolder_.string() + " is not usable (" + error +
                  "); progress will not be stored");
  }
  ChooseLocale(w, options);
  ApplyDisplaySettings(w);
  w.random().Seed(options.seed);
  ApplyRemoteSettings(w, options);
  // Every screen can be played by keyboard, in the window and through the driver's `key`.
  w.Service<engine::KeyboardFocus>();
  content::SetDeveloperRun(w, options.developer ? content::DeveloperRun::Developer
                              : options.drive   ? content::DeveloperRun::Driver
                                                : content::DeveloperRun::Player);
  content::RegisterScenes(w);
  w.scenes().LoadScene(0);
}

GameSession::~GameSession() { Quit(); }

bool GameSession::RunUntilPlayground(float step, float seconds) {
  const int frames = static_cast<int>(std::lround(seconds / step));
  for (int i = 0; i < frames && !GameValues::values && !world_->quitDelivered(); ++i) world_->Step(step);
  return GameValues::values.get() != nullptr;
}

void GameSession::Quit() {
  engine::World& w = *world_;
  w.DeliverQuit();
  w.settings().Save();
}

}  // namespace app
