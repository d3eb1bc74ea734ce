#include "app/game_session.h"

#include <string>

#include "app/remote_settings.h"
#include "content/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/base/locale.h"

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

GameSession::GameSession(const AppOptions& options)
    : dataFolder_(options.dataDir.value_or(engine::DefaultDataFolder())),
      world_(std::make_unique<engine::World>()) {
  engine::World& w = *world_;
  w.log().SetEcho(!options.quietLog);
  std::string error;
  if (engine::EnsureFolder(dataFolder_, &error)) {
    w.log().OpenFile(dataFolder_ / "murkle-arena.log");
    w.settings().AttachFile(dataFolder_ / "settings.json", w.log());
  } else {
    // Play on without storage rather than refuse to start; nothing is overwritten.
    w.log().Write("Data folder " + dataFolder_.string() + " is not usable (" + error +
                  "); progress will not be stored");
  }
  ChooseLocale(w, options);
  w.random().Seed(options.seed);
  ApplyRemoteSettings(w, options);
  content::RegisterScenes(w);
  w.scenes().LoadScene(0);
}

GameSession::~GameSession() { Quit(); }

void GameSession::Quit() {
  engine::World& w = *world_;
  w.DeliverQuit();
  w.settings().Save();
}

}  // namespace app
