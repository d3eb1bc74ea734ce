#pragma once
// The driver as the benchmarks use it: its JSON lines discarded, and a screen brought up
// as a player would bring it up, every line of the way checked (a line the driver
// refuses would leave the run measuring another screen).

#include <benchmark/benchmark.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver/driver.h"
#include "app/driver/game_commands.h"
#include "app/game_session.h"
#include "engine/core/world.h"

namespace bench {

// Discards the driver's JSON lines.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

// A new game at 540 x 960 under a driver with every command, on the given options.
class ScreenDriver {
 public:
  explicit ScreenDriver(app::AppOptions options)
      : options_(std::move(options)),
        driver_([this] { return std::make_unique<app::GameSession>(options_); }, replies_) {
    app::RegisterGameCommands(driver_);
    driver_.world().screen() = {540, 960};
  }

  engine::World& world() { return driver_.world(); }

  // Runs one driver line; whether none of its replies is an error.
  bool Run(const std::string& line) {
    replies_.str({});
    replies_.clear();
    driver_.RunLine(line);
    std::string reply;
    while (std::getline(replies_, reply)) {
      if (app::Json::parse(reply, nullptr, false).contains("error")) return false;
    }
    return true;
  }

  // Runs `lines`, from a second into a new game's playground unless `fromStart`; then,
  // where the game opens the screen on its own, shows the object named `shown` (hidden
  // or not). False, with the run marked skipped, when a line is refused or there is no
  // such object.
  bool BringUp(benchmark::State& state, const std::vector<std::string>& lines, const char* shown, bool fromStart) {
    std::vector<std::string> all;
    if (!fromStart) all = {"await-scene Playground", "advance 1"};
    all.insert(all.end(), lines.begin(), lines.end());
    for (const std::string& line : all) {
      if (!Run(line)) {
        state.SkipWithError(("the driver refused: " + line).c_str());
        return false;
      }
    }
    if (!shown) return true;
    engine::GameObject* screen = AnyNamed(shown);
    if (!screen) {
      state.SkipWithError("no such screen");
      return false;
    }
    screen->SetActive(true);
    return true;
  }

 private:
  engine::GameObject* AnyNamed(std::string_view name) {
    for (const auto& object : world().objects()) {
      if (object->name() == name) return object.get();
    }
    return nullptr;
  }

  std::stringstream replies_;
  const app::AppOptions options_;
  app::Driver driver_;
};

}  // namespace bench
