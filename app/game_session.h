#pragma once
// GameSession: one run of the game, shared by the window and the headless driver.
// It prepares the data folder (settings file and log file), the locale, the seed and
// the remote services (hosts and HTTP client), registers the scenes and starts the
// first one. The front ends only differ in the
// clock they step with, the input they feed and whether they draw and play sound.

#include <filesystem>
#include <memory>

#include "app/app_options.h"
#include "engine/core/world.h"

namespace app {

class GameSession {
 public:
  explicit GameSession(const AppOptions& options);
  ~GameSession();

  // The folder a session with these options keeps its data in.
  static std::filesystem::path DataFolderOf(const AppOptions& options);

  engine::World& world() { return *world_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

  // Runs the world on a fixed step until the playground is up (the title screen hands
  // over to it through the loading screen, a few seconds of game time); false if it is
  // not up within `seconds`.
  bool RunUntilPlayground(float step = 1.0f / 60, float seconds = 30);

  // Delivers the quit to the game (its save included) if it has not happened yet.
  void Quit();

 private:
  std::filesystem::path dataFolder_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace app
