#include "game/frontend/loading_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr float kStep = 1.0f / 60;

// Scene 0 holds a loading screen (its panel hidden) and, when asked, the playground
// loader; scene 1 stands for the playground, built in as many steps as it takes the
// load's progress past 0.8 before the last one.
constexpr int kPlaygroundSteps = 10;
struct LoadingWorld {
  explicit LoadingWorld(bool withLoader = false) {
    world.log().SetEcho(false);
    world.scenes().RegisterScene(0, "Start", [withLoader](engine::World& w) {
      engine::GameObject& holder = w.CreateObject("LoadingScreen");
      engine::GameObject& panel = w.CreateObject("LoadingPanel", &holder);
      auto& screen = holder.AddComponent<LoadingScreen>();
      screen.loadingBar = &w.CreateObject("Bar", &panel).AddComponent<engine::Image>();
      screen.textPercentage = &w.CreateObject("Percentage", &panel).AddComponent<engine::Text>();
      panel.SetActive(false);
      if (withLoader) w.CreateObject("LoadPlayGround").AddComponent<LoadPlayGround>();
    });
    world.scenes().RegisterScene(1, "Playground", engine::SceneManager::Plan([] {
                                   engine::SceneManager::Steps steps{[](engine::World& w) { w.CreateObject("Field"); }};
                                   steps.resize(kPlaygroundSteps, [](engine::World& w) { w.CreateObject("Platform"); });
                                   return steps;
                                 }));
    world.scenes().LoadScene(0);
    world.Step(kStep);
    world.Step(kStep);
  }

  LoadingScreen& screen() { return *LoadingScreen::instance; }
  std::string text() { return screen().textPercentage->text; }
  bool panelShown() { return world.Find("LoadingPanel") != nullptr; }

  // Every text the percentage shows, in order, until the playground has replaced scene 0.
  std::vector<std::string> TextsUntilLoaded() {
    std::vector<std::string> texts;
    for (int frame = 0; frame < 600 && world.scenes().activeSceneIndex() != 1; ++frame) {
      if (LoadingScreen::instance && (texts.empty() || texts.back() != text())) texts.push_back(text());
      world.Step(kStep);
    }
    return texts;
  }

  engine::World world;
};

TEST(LoadingScreen, WarmsUpFromZeroToThirtySixThenFollowsTheLoadIntoTheNewScene) {
  LoadingWorld loading;
  loading.screen().LoadScreen(1);
  EXPECT_TRUE(loading.panelShown());
  std::vector<std::string> expected;
  for (int i = 0; i < 10; ++i) expected.push_back(std::to_string(i * 4) + "%");
  // The label is empty until the routine writes 0% at the end of the first second.
  std::vector<std::string> shown = loading.TextsUntilLoaded();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "");
  shown.erase(shown.begin());
  ASSERT_GE(shown.size(), 11u);
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 10), expected);
  // The real load starts at 40 %, only rises, and reads from 89 % up over its last part.
  EXPECT_EQ(shown[10], "40%");
  int last = 40;
  for (size_t i = 11; i < shown.size(); ++i) {
    const int percent = std::stoi(shown[i]);
    EXPECT_GT(percent, last) << shown[i];
    last = percent;
  }
  EXPECT_GE(last, 89);
  EXPECT_EQ(loading.world.scenes().activeSceneIndex(), 1);
  loading.world.Step(kStep);
  EXPECT_NE(loading.world.Find("Field"), nullptr);
  EXPECT_EQ(LoadingScreen::instance.get(), nullptr);  // the loading screen went with its scene
}

TEST(LoadingScreen, WaitsASecondBeforeTheWarmUpAndTakesAboutASecondForIt) {
  LoadingWorld loading;
  loading.screen().LoadScreen(1);
  for (int frame = 0; frame < 55; ++frame) loading.world.Step(kStep);
  EXPECT_EQ(loading.text(), "");
  EXPECT_EQ(loading.screen().currentLoad(), nullptr);
  for (int frame = 0; frame < 10; ++frame) loading.world.Step(kStep);
  EXPECT_EQ(loading.text(), "0%");
  for (int frame = 0; frame < 60; ++frame) loading.world.Step(kStep);
  // The warm-up is over and the engine's load is under way.
  ASSERT_NE(loading.screen().currentLoad(), nullptr);
  EXPECT_EQ(loading.screen().loadingScene(), 1);
}

struct Mapping {
  float progress;
  const char* shown;
};

class ProgressMapping : public ::testing::TestWithParam<Mapping> {};

TEST_P(ProgressMapping, ShowsTheProgressAsTheBarReadsIt) {
  const float value = LoadingScreen::ShownProgress(GetParam().progress);
  EXPECT_EQ(LoadingScreen::PercantageFormat(value), GetParam().shown);
}

// 0.5 x 0.6 is below the floor of 0.4; from 0.8 on the bar reads progress / 0.9.
INSTANTIATE_TEST_SUITE_P(Loads, ProgressMapping,
                         ::testing::Values(Mapping{0, "40%"}, Mapping{0.5f, "40%"}, Mapping{0.7f, "42%"},
                                           Mapping{0.79f, "47%"}, Mapping{0.8f, "89%"}, Mapping{0.85f, "94%"},
                                           Mapping{0.9f, "100%"}, Mapping{1, "100%"}));

TEST(PercantageFormat, WritesWholePercents) {
  EXPECT_EQ(LoadingScreen::PercantageFormat(0.36f), "36%");
  EXPECT_EQ(LoadingScreen::PercantageFormat(1), "100%");
  EXPECT_EQ(LoadingScreen::PercantageFormat(0), "0%");
}

TEST(LoadingScreen, ASceneThisBuildLacksIsLoggedAndShowsNothing) {
  LoadingWorld loading;
  loading.screen().LoadScreen(4);
  EXPECT_FALSE(loading.panelShown());
  const auto& lines = loading.world.log().Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Scene 4 is not in this build; nothing to load"), lines.end());
  for (int frame = 0; frame < 240; ++frame) loading.world.Step(kStep);
  EXPECT_EQ(loading.world.scenes().activeSceneIndex(), 0);
}

TEST(LoadPlayGround, StartsThePlaygroundLoadByItself) {
  LoadingWorld loading(true);
  EXPECT_TRUE(loading.panelShown());
  loading.TextsUntilLoaded();
  EXPECT_EQ(loading.world.scenes().activeSceneIndex(), 1);
}

}  // namespace
