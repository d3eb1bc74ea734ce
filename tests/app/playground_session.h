#pragma once
// A new game half a second into its playground at 540 x 960, on a data folder of its
// own, stepped on the fixed clock: for tests that press the interface and look at the
// picture.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "app/game_session.h"
#include "app/window/offscreen_render.h"
#include "app/window/text_cache.h"
#include "engine/core/world.h"
#include "engine/temp_folder.h"
#include "engine/ui/interface_events.h"

namespace app_test {

class PlaygroundSession : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60;

  void SetUp() override {
    app::AppOptions options;
    options.dataDir = dataFolder_.path();
    options.quietLog = true;
    session_ = std::make_unique<app::GameSession>(options);
    world().screen() = {540, 960};
    ASSERT_TRUE(session_->RunUntilPlayground(kStep));
    Run(0.5f);
  }

  engine::World& world() { return session_->world(); }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) world().Step(kStep);
  }
  // Clicks the named object through the interface, as a tap at its centre would.
  bool Click(std::string_view name) {
    engine::GameObject* object = world().Find(name);
    return object && world().Service<engine::InterfaceEvents>().Click(*object);
  }
  app::RgbaImage Render() {
    std::string error;
    auto image = app::RenderOffscreen(world(), app::FindFontFile(std::nullopt), &error);
    EXPECT_TRUE(image) << error;
    return image ? std::move(*image) : app::RgbaImage{};
  }

  TempFolder dataFolder_;
  std::unique_ptr<app::GameSession> session_;
};

}  // namespace app_test
