/*
 * These tests run the floating boost controller frame by frame in a small scene and check when
 * bubbles appear, how they cross their path and what a tap on one gives. BubbleScene builds the
 * field, the auto-merge component and the controller, and passes the controller two bubble
 * templates and a row of path points. New bubbles become children of the controller's object,
 * after the points, and that is where the tests look for them. A tap asks the recording video
 * component for a video, and the test itself then completes or fails the request, so the boost
 * timers can be compared before and after.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/time/motion_preference.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "field_scene.h"
#include "game/playground/auto_merge.h"
#include "game/playground/floating_boosts.h"
#include "tests/game/core/recording_rewarded_videos.h"

namespace {

using core_test::RecordingRewardedVideos;
using playground_test::FieldScene;
using playground_test::kStep;

// Eight points make seven legs, so 3.5 seconds of floating gives 0.5 seconds a leg. The count is
// also the child index at which bubbles start under the controller's object.
constexpr int kPathPoints = 8;
constexpr float kInterval = 5;
constexpr float kFloating = 3.5f;  // half a second a leg

// The lambda captures the name and the tap flag by value, because the template is built later,
// long after this call has returned.
engine::ObjectTemplate Bubble(const std::string& name, bool tap) {
  return {[name, tap](engine::World& world) -> engine::GameObject& {
    engine::GameObject& bubble = world.CreateObject(name);
    auto& rect = bubble.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {40, 40};
    bubble.AddComponent<engine::Image>();
    bubble.AddComponent<engine::Button>();
    bubble.AddComponent<AutoTapButton>().tap = tap;
    return bubble;
  }};
}

struct BubbleScene : FieldScene {
  BubbleScene() {
    Open();
    videos = &world.CreateObject("AdBridge").AddComponent<RecordingRewardedVideos>();
    autoMerge = &world.CreateObject("AutoMerge").AddComponent<AutoMerge>();
    autoMerge->UIPlayground = canvas;
    autoMerge->spawner = spawner;
    // The area is stretched over its whole parent by its anchors, with nothing added by sizeDelta.
    engine::GameObject& area = world.CreateObject("BoostArea", canvas);
    auto& areaRect = area.AddComponent<engine::RectTransform>();
    areaRect.anchorMin = {0, 0};
    areaRect.anchorMax = {1, 1};
    areaRect.sizeDelta = {0, 0};
    controller = &area.AddComponent<FloatingBoostController>();
    for (int i = 0; i < kPathPoints; ++i) {
      engine::GameObject& point = world.CreateObject("Point " + std::to_string(i), &area);
      auto& rect = point.AddComponent<engine::RectTransform>();
      // All points hang from the middle of the left edge, 60 pixels apart: x is 40, 100, 160 and
      // so on up to 460.
      rect.anchorMin = rect.anchorMax = {0, 0.5f};
      rect.anchoredPosition = {40.0f + 60.0f * static_cast<float>(i), 0};
      controller->pos.emplace_back(&rect);
    }
    // Intervals, templates and the interface reference must be in place before the first frame,
    // which Run(1) below steps.
    controller->timeAppearInterval = kInterval;
    controller->floatingTime = kFloating;
    controller->autoMerge = Bubble("MergeBubble", false);
    controller->autoSpeed = Bubble("SpeedBubble", true);
    controller->mainUI = canvas;
    Run(1);
  }

  // Rounding to the nearest frame keeps a quotient such as 17.9999 from losing a frame to
  // truncation; 0.3 seconds becomes 18 frames.
  void RunSeconds(float seconds) { Run(static_cast<int>(std::lround(seconds / kStep))); }
  // The bubble on screen, if any.
  engine::GameObject* BubbleOnScreen() {
    // The path points are the first children, so the search starts behind them. A bubble destroyed
    // in this frame may still be listed and is passed over; the result is the oldest live one, or
    // null.
    engine::GameObject& area = controller->gameObject();
    for (int i = kPathPoints; i < area.childCount(); ++i) {
      if (!area.GetChild(i)->isDestroyed()) return area.GetChild(i);
    }
    return nullptr;
  }

  RecordingRewardedVideos* videos = nullptr;
  AutoMerge* autoMerge = nullptr;
  FloatingBoostController* controller = nullptr;
};

TEST(FloatingBoosts, ABubbleAppearsAfterTheBoostFreeIntervalAndTheKindsAlternate) {
  BubbleScene scene;
  // The check at 4.8 seconds finds nothing and the one at 5.1 finds the first bubble.
  scene.RunSeconds(kInterval - 0.2f);
  EXPECT_EQ(scene.BubbleOnScreen(), nullptr);
  scene.RunSeconds(0.3f);
  ASSERT_NE(scene.BubbleOnScreen(), nullptr);
  EXPECT_EQ(scene.BubbleOnScreen()->name(), "MergeBubble");
  EXPECT_EQ(scene.controller->gameObject().GetChild(kPathPoints), scene.BubbleOnScreen());
  // Now about 10.1 seconds have passed. The first bubble came at 5 and left at 8.5, so the one
  // found is the second, which came at 10.
  scene.RunSeconds(kInterval);
  EXPECT_EQ(scene.BubbleOnScreen()->name(), "SpeedBubble") << "the older one went at its path's end";
}

TEST(FloatingBoosts, ABubbleCrossesThePathInTheFloatingTimeThenGoes) {
  BubbleScene scene;
  scene.RunSeconds(kInterval + kStep);
  engine::GameObject* bubble = scene.BubbleOnScreen();
  ASSERT_NE(bubble, nullptr);
  auto* rect = bubble->GetComponent<engine::RectTransform>();
  // The points' positions are read on each call, so the bubble is compared with the path as laid
  // out on screen.
  auto at = [&](int point) { return scene.controller->pos[static_cast<size_t>(point)]->screenPosition(); };
  // Within a few frames of travel (120 pixels a second here) of each point.
  EXPECT_NEAR(rect->screenPosition().x, at(0).x, 6);
  // 3.5 seconds over seven legs is 0.5, so three legs take 1.5 seconds and bring the bubble to
  // point 3.
  const float leg = kFloating / (kPathPoints - 1);
  scene.RunSeconds(leg * 3);
  EXPECT_NEAR(rect->screenPosition().x, at(3).x, 6);
  // This stops 0.1 seconds before the end of the path, while the bubble still exists and its rect
  // may be read. The next 0.2 seconds carry it past the end, after which the rect must not be
  // used.
  scene.RunSeconds(leg * 4 - 0.1f);
  ASSERT_NE(scene.BubbleOnScreen(), nullptr);
  EXPECT_NEAR(rect->screenPosition().x, at(kPathPoints - 1).x, 8);
  scene.RunSeconds(0.2f);
  EXPECT_EQ(scene.BubbleOnScreen(), nullptr);
}

// Its glide is the time the player has to tap it: less motion does not shorten it.
TEST(FloatingBoosts, WithMotionReducedABubbleStillFloatsTheWholeFloatingTime) {
  BubbleScene scene;
  // The preference is set before the bubble appears, so its whole glide runs under it.
  scene.world.Service<engine::MotionPreference>().reduced = true;
  scene.RunSeconds(kInterval + kStep);
  ASSERT_NE(scene.BubbleOnScreen(), nullptr);
  scene.RunSeconds(kFloating - 0.1f);
  EXPECT_NE(scene.BubbleOnScreen(), nullptr);
  scene.RunSeconds(0.2f);
  EXPECT_EQ(scene.BubbleOnScreen(), nullptr);
}

TEST(FloatingBoosts, WhileEitherBoostRunsNoBubbleComesAndNoTimeIsGathered) {
  // A pointer to member lets the same steps run for each timer, with a new scene each time so that
  // nothing carries over.
  for (float AutoMerge::*boost : {&AutoMerge::speedTimer, &AutoMerge::mergeTimer}) {
    BubbleScene scene;
    scene.RunSeconds(2);
    // Two of the five seconds are gathered here. The boost of 30 outlasts the ten seconds that
    // follow, and the exact comparison shows that not even one frame was added.
    const float gathered = scene.controller->waiting;
    scene.autoMerge->*boost = 30;
    scene.RunSeconds(10);
    EXPECT_EQ(scene.controller->waiting, gathered) << (boost == &AutoMerge::speedTimer ? "speed" : "merge");
    EXPECT_EQ(scene.BubbleOnScreen(), nullptr) << (boost == &AutoMerge::speedTimer ? "speed" : "merge");
  }
}

TEST(FloatingBoosts, HidingThePlaygroundRemovesTheBubble) {
  BubbleScene scene;
  scene.RunSeconds(kInterval + 0.1f);
  ASSERT_NE(scene.BubbleOnScreen(), nullptr);
  // The interface the bubbles belong to is hidden, the controller keeps running.
  scene.controller->mainUI = &scene.world.CreateObject("HiddenUI");
  // The boost area is a child of the canvas, so hiding the canvas itself would also deactivate the
  // controller under test.
  scene.controller->mainUI->SetActive(false);
  scene.Run(2);
  EXPECT_EQ(scene.BubbleOnScreen(), nullptr);
}

// One tap on one kind of bubble, with the seconds expected on both timers afterwards, so a grant
// to the wrong boost fails too.
struct TapCase {
  const char* name;
  int bubbleIndex;  // 0 the first bubble (auto-merge), 1 the second (speed)
  bool watched;
  float mergeGrant;
  float speedGrant;
};

class BubbleTap : public testing::TestWithParam<TapCase> {};

TEST_P(BubbleTap, AWatchedVideoGrantsThirtySecondsOfItsBoostAndTheBubbleGoesEitherWay) {
  BubbleScene scene;
  if (GetParam().bubbleIndex == 1) {
    // The flag picks the kind of the next bubble; clearing it brings the speed bubble first,
    // without waiting for a merge bubble to pass.
    scene.controller->merge = false;
  }
  scene.RunSeconds(kInterval + 0.1f);
  engine::GameObject* bubble = scene.BubbleOnScreen();
  ASSERT_NE(bubble, nullptr);
  bubble->GetComponent<AutoTapButton>()->OnClick();
  // The request has to be pending before the test can answer it.
  ASSERT_EQ(scene.videos->requests, 1);
  if (GetParam().watched) {
    scene.videos->Complete();
  } else {
    scene.videos->Fail();
  }
  // One frame lets the bubble go. It is about 0.017 seconds long, so a timer that counts down
  // during it stays within the tolerance of 0.05.
  scene.Run(1);
  EXPECT_EQ(scene.BubbleOnScreen(), nullptr);
  EXPECT_NEAR(scene.autoMerge->mergeTimer, GetParam().mergeGrant, 0.05f);
  EXPECT_NEAR(scene.autoMerge->speedTimer, GetParam().speedGrant, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BubbleTap,
                         testing::Values(TapCase{"MergeWatched", 0, true, 30, 0},
                                         TapCase{"SpeedWatched", 1, true, 0, 30},
                                         TapCase{"MergeFailed", 0, false, 0, 0},
                                         TapCase{"SpeedFailed", 1, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BubbleTap, GrantsStackOnWhatIsLeft) {
  BubbleScene scene;
  scene.autoMerge->speedTimer = 12;
  scene.controller->merge = false;
  // With a boost running no bubble comes by itself, so the test launches one directly. The 30
  // seconds granted are added to the 12 left, giving 42.
  scene.controller->FloatingMovement();
  scene.Run(1);
  scene.BubbleOnScreen()->GetComponent<AutoTapButton>()->OnClick();
  scene.videos->Complete();
  EXPECT_NEAR(scene.autoMerge->speedTimer, 42, 0.05f);
}

}  // namespace
