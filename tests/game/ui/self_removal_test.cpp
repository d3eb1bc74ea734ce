/*
 * Times two components that remove their own object after a delay: SelfDisbale switches it off and
 * SelfDestroy destroys it. The tests disturb the start of the countdown, then step until the
 * object is gone and check the elapsed game time from both sides. A countdown that kept its old
 * start would end too early and miss the lower bound.
 */
#include "engine/core/ref.h"
#include "game/ui/self_destroy.h"
#include "game/ui/self_disable.h"
#include "widget_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using ui_test::kStep;
using ui_test::WidgetScene;

constexpr float kSeconds = 1;

// Steps until `done` holds; the game-clock seconds that took.
double SecondsUntil(WidgetScene& scene, const std::function<bool()>& done) {
  const double from = scene.Now();
  // The frame limit keeps a condition that fails to come true from hanging the run. The check
  // after the loop then reports the failure.
  for (int frame = 0; frame < 1000 && !done(); ++frame) scene.world.Step(kStep);
  EXPECT_TRUE(done());
  return scene.Now() - from;
}

struct RestartCase {
  std::string name;
  // Both ways switch off and on within one call, with no frame between, so the restart cannot
  // depend on a frame seeing the object off.
  std::function<void(SelfDisbale&)> switchOffAndOn;
};

class SelfDisbaleTest : public ::testing::TestWithParam<RestartCase> {};

TEST_P(SelfDisbaleTest, EnabledAgainItCountsFromTheNewStart) {
  WidgetScene scene(false);
  engine::GameObject& notice = scene.world.CreateObject("Notice");
  SelfDisbale& self = notice.AddComponent<SelfDisbale>(kSeconds);
  // Uses up 0.6 of the second first. If the old countdown went on, the notice would vanish 0.4 s
  // after the restart, well under the lower bound.
  scene.RunFor(kSeconds * 0.6f);
  GetParam().switchOffAndOn(self);

  const double shownFor = SecondsUntil(scene, [&] { return !notice.activeSelf(); });
  // The small allowance covers rounding in the summed clock. The upper bound allows less than one
  // extra frame.
  EXPECT_GE(shownFor, kSeconds - 1e-6) << GetParam().name;
  EXPECT_LT(shownFor, kSeconds + kStep) << GetParam().name;

  // And once more after it switched itself off.
  notice.SetActive(true);
  // The component has already fired once here, so this proves that a finished countdown starts
  // afresh too.
  const double again = SecondsUntil(scene, [&] { return !notice.activeSelf(); });
  EXPECT_GE(again, kSeconds - 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Ways, SelfDisbaleTest,
                         ::testing::Values(RestartCase{"ObjectHiddenAndShown",
                                                       [](SelfDisbale& self) {
                                                         self.gameObject().SetActive(false);
                                                         self.gameObject().SetActive(true);
                                                       }},
                                           RestartCase{"ComponentDisabledAndEnabled",
                                                       [](SelfDisbale& self) {
                                                         self.SetEnabled(false);
                                                         self.SetEnabled(true);
                                                       }}),
                         [](const auto& info) { return info.param.name; });

TEST(SelfDestroyTest, CountsFromItsStartNotFromItsCreation) {
  WidgetScene scene(false);
  engine::GameObject& effect = scene.world.CreateObject("Effect");
  effect.AddComponent<SelfDestroy>(kSeconds);
  effect.SetActive(false);  // built hidden: it starts only when first shown
  // Twice the delay passes while hidden, so a countdown from creation would have run out already
  // and the effect would vanish as soon as it was shown.
  scene.RunFor(2 * kSeconds);
  // Destruction is watched through this reference, since `effect` itself must not be used once the
  // object is gone.
  engine::Ref<engine::GameObject> ref(&effect);
  effect.SetActive(true);

  const double lived = SecondsUntil(scene, [&] { return !ref; });
  EXPECT_GE(lived, kSeconds - 1e-6);
  EXPECT_LT(lived, kSeconds + 2 * kStep);
}

}  // namespace
