// The start scene's title and the fade every later scene comes in with.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/front_end_names.h"
#include "content/scenes.h"
#include "engine/base/locale.h"
#include "engine/core/world.h"
#include "engine/time/motion_preference.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

class TitleAndFade : public ::testing::Test {
 protected:
  TitleAndFade() {
    engine::Locale::SetCurrent(engine::Locale::EnUs());
    world.log().SetEcho(false);
    content::RegisterScenes(world);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kStep);
  }
  // Runs until scene `index` is active; false if it never came.
  bool RunUntilScene(int index) {
    for (int frame = 0; frame < 1200; ++frame) {
      if (world.scenes().activeSceneIndex() == index) return true;
      world.Step(kStep);
    }
    return world.scenes().activeSceneIndex() == index;
  }
  // Where each dancer's model stands, leans and stretches, as one list of numbers.
  std::vector<engine::GameObject*> Dancers() {
    std::vector<engine::GameObject*> dancers;
    if (engine::GameObject* stage = world.Find("TitleStage")) {
      for (engine::GameObject* child : stage->children()) {
        if (child->name() == "TitleDancer") dancers.push_back(child);
      }
    }
    return dancers;
  }
  std::vector<float> DancerPoses() {
    std::vector<float> poses;
    for (engine::GameObject* dancer : Dancers()) {
      const engine::Transform& t = dancer->GetChild(0)->transform();
      for (float v : {t.localPosition().x, t.localPosition().y, t.localRotation().x, t.localRotation().y,
                      t.localRotation().z, t.localScale().y}) {
        poses.push_back(v);
      }
    }
    return poses;
  }

  engine::World world;
};

TEST_F(TitleAndFade, TheTitleShowsTheLogoOverDancersAndGoesOnToThePlayground) {
  world.scenes().LoadScene(content::kStartScene);
  Frames(2);
  for (const char* word : {"TitleName", "TitleArena"}) {
    const engine::GameObject* logo = world.Find(word);
    ASSERT_NE(logo, nullptr) << word;
    const auto& text = *logo->GetComponent<engine::Text>();
    EXPECT_FALSE(text.text.empty());
    EXPECT_GT(text.outline.a, 0) << "a logo's letters have a rim";
    EXPECT_GT(text.outlineWidth, 0);
  }
  // Each dancer moves on its own: over a second every one of them has changed pose.
  ASSERT_GE(Dancers().size(), 4u);
  std::vector<std::vector<float>> seen{DancerPoses()};
  for (int i = 0; i < 6; ++i) {
    Frames(10);
    seen.push_back(DancerPoses());
  }
  const std::size_t numbers = seen[0].size();
  for (std::size_t dancer = 0; dancer * 6 < numbers; ++dancer) {
    bool moved = false;
    for (const auto& poses : seen) {
      for (std::size_t k = dancer * 6; k < dancer * 6 + 6; ++k) moved |= std::abs(poses[k] - seen[0][k]) > 1e-3f;
    }
    EXPECT_TRUE(moved) << "dancer " << dancer;
  }
  EXPECT_TRUE(RunUntilScene(content::kPlaygroundScene));
}

// Less motion: the dancers stand in their rest pose, from the moment it is chosen or
// from the start.
TEST_F(TitleAndFade, WithLessMotionTheDancersStandStill) {
  world.scenes().LoadScene(content::kStartScene);
  Frames(20);
  ASSERT_GE(Dancers().size(), 4u);
  world.Service<engine::MotionPreference>().reduced = true;
  Frames(1);
  const std::vector<float> resting = DancerPoses();
  for (int i = 0; i < 3; ++i) {
    Frames(10);
    EXPECT_EQ(DancerPoses(), resting) << "still after " << (i + 1) * 10 << " frames";
  }
  world.scenes().LoadScene(content::kStartScene);
  Frames(2);
  EXPECT_EQ(DancerPoses(), resting) << "the pose they stood in is their rest pose";
  world.Service<engine::MotionPreference>().reduced = false;
  Frames(10);
  EXPECT_NE(DancerPoses(), resting) << "and with full motion they dance again";
}

// The playground comes in from black and is clear a fade's length later; the cover
// never stands between the player and the controls.
TEST_F(TitleAndFade, ASceneFadesInWithoutHoldingAnythingUp) {
  world.scenes().LoadScene(content::kStartScene);
  ASSERT_TRUE(RunUntilScene(content::kPlaygroundScene));
  Frames(1);
  const engine::GameObject* cover = world.Find("SceneFadeCover");
  ASSERT_NE(cover, nullptr);
  const auto& image = *cover->GetComponent<engine::Image>();
  EXPECT_GT(image.color.a, 0.8f) << "starts dark";
  EXPECT_FALSE(image.raycastTarget) << "never takes a press";
  Frames(12);
  EXPECT_GT(image.color.a, 0.05f) << "still fading after a fifth of a second";
  Frames(12);
  EXPECT_FLOAT_EQ(image.color.a, 0);
  EXPECT_FALSE(image.enabled()) << "done, and no longer drawn";
}

TEST_F(TitleAndFade, WithLessMotionTheFadeIsShorter) {
  world.Service<engine::MotionPreference>().reduced = true;
  world.scenes().LoadScene(content::kHubScene);
  Frames(2);
  const engine::GameObject* cover = world.Find("SceneFadeCover");
  ASSERT_NE(cover, nullptr);
  Frames(6);
  EXPECT_FLOAT_EQ(cover->GetComponent<engine::Image>()->color.a, 0) << "clear within a tenth of a second";
}

}  // namespace
