#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/front_end_names.h"
#include "content/scenes.h"
#include "engine/base/locale.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Every percentage the loading screen of the start scene shows, in order, with the bar's
// fill beside it, until the playground it loads has replaced the start scene.
struct Shown {
  std::string text;
  float fill;
};

std::vector<Shown> ShownUntilThePlaygroundIsActive(engine::World& world) {
  std::vector<Shown> shown;
  for (int frame = 0; frame < 1200 && world.scenes().activeSceneIndex() != content::kPlaygroundScene; ++frame) {
    world.Step(kStep);
    const engine::GameObject* label = world.Find(front_end_names::kLoadingPercentage);
    const engine::GameObject* bar = world.Find(front_end_names::kLoadingBar);
    if (!label || !bar) continue;
    const std::string& text = label->GetComponent<engine::Text>()->text;
    if (!text.empty() && (shown.empty() || shown.back().text != text)) {
      shown.push_back({text, bar->GetComponent<engine::Image>()->fillAmount()});
    }
  }
  return shown;
}

TEST(PlaygroundLoading, TheBarRisesThroughTheLastStretchBeforeThePlaygroundShows) {
  engine::Locale::SetCurrent(engine::Locale::EnUs());
  engine::World world;
  world.log().SetEcho(false);
  content::RegisterScenes(world);
  world.scenes().LoadScene(content::kStartScene);
  const std::vector<Shown> shown = ShownUntilThePlaygroundIsActive(world);
  ASSERT_EQ(world.scenes().activeSceneIndex(), content::kPlaygroundScene);

  // The warm-up, then the load from 40 %.
  ASSERT_GT(shown.size(), 11u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(shown[i].text, std::to_string(4 * i) + "%");
  EXPECT_EQ(shown[10].text, "40%");
  std::vector<int> during;
  for (size_t i = 10; i < shown.size(); ++i) {
    const int percent = std::stoi(shown[i].text);
    EXPECT_NEAR(shown[i].fill * 100, percent, 0.5f) << shown[i].text;
    if (!during.empty()) {
      EXPECT_GT(percent, during.back()) << "only rises";
    }
    during.push_back(percent);
  }
  // The bar reads 89 % and more over the last part of the load, in more than one step.
  int inTheLastStretch = 0;
  for (int percent : during) inTheLastStretch += percent >= 89 && percent < 100 ? 1 : 0;
  EXPECT_GE(inTheLastStretch, 2) << ::testing::PrintToString(during);
}

}  // namespace
