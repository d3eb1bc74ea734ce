#pragma once
// A driver on a fresh data folder per test: runs a script and parses every printed line.

#include "app/driver/core_commands.h"
#include "app/driver/driver.h"
#include "app/driver/scene_commands.h"
#include "engine/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace app {

class DriverTest : public ::testing::Test {
 protected:
  DriverTest() {
    // A fresh folder each run, so runs side by side never share one.
    options_.dataDir = dataFolder_.path();
    options_.quietLog = true;
  }

  std::vector<Json> Run(const std::string& script) {
    std::ostringstream out;
    Driver driver([this] { return std::make_unique<GameSession>(options_); }, out);
    RegisterCoreCommands(driver);
    RegisterSceneCommands(driver);
    RegisterMoreCommands(driver);
    std::istringstream in(script);
    driver.Run(in);
    std::vector<Json> lines;
    std::istringstream printed(out.str());
    std::string line;
    while (std::getline(printed, line)) lines.push_back(Json::parse(line));  // throws if malformed
    return lines;
  }

  // A test of another command family adds it here.
  virtual void RegisterMoreCommands(Driver&) {}

  TempFolder dataFolder_;
  AppOptions options_;
};

}  // namespace app
