/*
 * Taps controls on the full playground scene and checks the results in two ways. The first group
 * compares counts of recorded click sounds and log lines before and after one tap. The second
 * makes an upgrade or speed control take effect, then follows its particles from their own camera,
 * through the texture it draws into, to a view on the control. Both groups are driven by tables
 * whose function pointers bring the world into the needed state, and they share one fixture and
 * the TapOn helper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "content/front_end_names.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_backend.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/ui/raw_image.h"
#include "game/progression/speed_up.h"
#include "game/progression/upgrade_button.h"
#include "tests/content/battle/battle_fixture.h"

namespace battle_test {
namespace {

// The whole playground: what its controls do for one tap.
class PlaygroundControls : public BattleScene {
 protected:
  // The recorded plays pile up over the whole test, so callers take a count before and after and
  // compare the two. The cast holds only while the world runs on the null audio backend.
  int ClickSoundsPlayed() {
    auto& backend = static_cast<engine::NullAudioBackend&>(world.Service<engine::Audio>().backend());
    return static_cast<int>(std::count_if(backend.plays().begin(), backend.plays().end(),
                                          [](const auto& play) { return play.clipPath == "Audio/Click"; }));
  }
  // Counts lines equal to the whole text; a longer line that merely contains it is not counted.
  int TimesLogged(const std::string& line) {
    const auto& lines = world.log().Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

// One row of the tap table. prepare brings the control into a tappable state and may be null when
// the fresh scene is enough.
struct OneTap {
  const char* control;
  void (*prepare)(engine::World& world);
};

class OneTapOneClick : public PlaygroundControls, public ::testing::WithParamInterface<OneTap> {};

TEST_P(OneTapOneClick, PlaysTheClickOnceAndRunsTheControlOnce) {
  if (GetParam().prepare) GetParam().prepare(world);
  // Both counts are taken after prepare, so the tap that opens the settings for the close control
  // is not counted as its own.
  const int soundsBefore = ClickSoundsPlayed();
  const int closesBefore = TimesLogged("Click!");
  ASSERT_TRUE(Click(GetParam().control));
  EXPECT_EQ(ClickSoundsPlayed() - soundsBefore, 1);
  // An upper bound, since the same check runs for controls that need not log this line at all.
  EXPECT_LE(TimesLogged("Click!") - closesBefore, 1) << "a close control closes once";
}

// A failed assertion here ends only this helper and the calling test runs on, though it is still
// marked as failed. The signature matches UpgradeShow's gain, so a plain tap can stand in that
// table directly.
void TapOn(engine::World& world, engine::GameObject& control) {
  ASSERT_TRUE(world.Service<engine::InterfaceEvents>().Click(control));
}

void OpenSettings(engine::World& world) {
  engine::GameObject* open = world.Find(front_end_names::kSettingsButton);
  ASSERT_NE(open, nullptr);
  TapOn(world, *open);
  // One frame passes so that the opened panel is in place before the test taps its close control.
  world.Step(kStep);
}

INSTANTIATE_TEST_SUITE_P(Controls, OneTapOneClick,
                         ::testing::Values(OneTap{"SpeedUp", nullptr},
                                           OneTap{front_end_names::kSettingsButton, nullptr},
                                           OneTap{front_end_names::kSettingsClose, OpenSettings},
                                           OneTap{"SpeedUpgrade",
                                                  [](engine::World& world) {
                                                    GameValues::values->gold = 1e9;
                                                    world.Step(kStep);  // the button takes its buy look
                                                  }}),
                         [](const auto& info) {
                           std::string name = info.param.control;
                           // Test names may not hold spaces or punctuation, so all but letters and
                           // digits is dropped from the control's name.
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

TEST_F(PlaygroundControls, ClosingSettingsLogsOneClick) {
  OpenSettings(world);
  const int before = TimesLogged("Click!");
  ASSERT_TRUE(Click(front_end_names::kSettingsClose));
  // Stricter than the table test, which also accepts no line: closing the settings must log
  // exactly one.
  EXPECT_EQ(TimesLogged("Click!") - before, 1);
  // The panel is not hidden at the tap itself but after a delay, so the check waits a second.
  Seconds(1);
  EXPECT_EQ(world.Find(front_end_names::kSettingsPanel), nullptr);
}

// How a control gains its effect: a level bought with gold, a level a video paid for,
// or a tap on the free speed button.
struct UpgradeShow {
  const char* name;
  const char* control;
  void (*gain)(engine::World& world, engine::GameObject& control);
};

class UpgradeParticles : public PlaygroundControls, public ::testing::WithParamInterface<UpgradeShow> {
 protected:
  // Finds the effects on whichever of the two components the control carries. A control with
  // neither must not be passed, because the second lookup is used without a null check.
  const UpgradeEffects& EffectsOf(engine::GameObject& control) {
    if (auto* upgrade = control.GetComponent<UpgradeButton>()) return upgrade->effects;
    return control.GetComponent<SpeedUp>()->effects;
  }
};

void BuyWithGold(engine::World& world, engine::GameObject& control) {
  GameValues::values->gold = 1e12;
  world.Step(kStep);  // the button takes its buy look
  TapOn(world, control);
}

// Hands the reward straight to the button as a video's end would, with no tap and no gold. It
// needs an UpgradeButton, so the SpeedUp control uses TapOn in the table instead.
void GrantedByVideo(engine::World&, engine::GameObject& control) {
  control.GetComponent<UpgradeButton>()->DelayReward(true);
}

TEST_P(UpgradeParticles, PlayInAViewOnTheControl) {
  engine::GameObject* control = world.Find(GetParam().control);
  ASSERT_NE(control, nullptr);
  // The reference points into the control's component and is read again after the gain, so the
  // control has to outlive the test body.
  const UpgradeEffects& effects = EffectsOf(*control);
  ASSERT_TRUE(effects.effect);
  ASSERT_TRUE(effects.effectCamera);
  GetParam().gain(world, *control);
  world.Step(kStep);

  const engine::Camera* camera = effects.effectCamera->GetComponent<engine::Camera>();
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(camera->targetTexture);
  // Something on the control shows what that camera draws.
  bool shown = false;
  for (const engine::RawImage* view : control->GetComponentsInChildren<engine::RawImage>()) {
    // Views are matched by texture id, which ties the picture on the control to this very camera;
    // a view without a texture is passed over.
    shown = shown || (view->texture && view->texture->id == camera->targetTexture->id);
  }
  EXPECT_TRUE(shown);

  ASSERT_GT(effects.effectCamera->childCount(), 0) << "the particles sit on their camera";
  const engine::GameObject& particles = *effects.effectCamera->GetChild(0);
  EXPECT_TRUE(camera->cullingMask.Contains(particles.layer()));
  // The two masks must disagree on this layer, or the particles would be drawn a second time in
  // the playing field.
  EXPECT_FALSE(engine::Camera::Main(world)->cullingMask.Contains(particles.layer()))
      << "the field's camera leaves them to their own";
  const auto figures = particles.GetComponents<engine::Figure>();
  ASSERT_FALSE(figures.empty());
  for (const engine::Figure* figure : figures) {
    // The figure's offset is taken to world space and then to the camera's viewport, where 0 to 1
    // spans the picture on both axes and z is the depth. A point at x = 1.2 would lie beyond the
    // right edge and fail.
    const engine::Vector3 at =
        camera->projection().WorldToViewportPoint(figure->transform().TransformPoint(figure->offset));
    EXPECT_GT(at.z, camera->nearClipPlane);
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x, 1);
    EXPECT_GT(at.y, 0);
    EXPECT_LT(at.y, 1);
  }
}

// Each upgrade is gained both by gold and by video, while the speed button has a single way, a
// tap.
INSTANTIATE_TEST_SUITE_P(Gains, UpgradeParticles,
                         ::testing::Values(UpgradeShow{"SpeedBought", "SpeedUpgrade", BuyWithGold},
                                           UpgradeShow{"MonsterBought", "MonsterUpgrade", BuyWithGold},
                                           UpgradeShow{"IncomeBought", "IncomeUpgrade", BuyWithGold},
                                           UpgradeShow{"SpeedByVideo", "SpeedUpgrade", GrantedByVideo},
                                           UpgradeShow{"MonsterByVideo", "MonsterUpgrade", GrantedByVideo},
                                           UpgradeShow{"IncomeByVideo", "IncomeUpgrade", GrantedByVideo},
                                           UpgradeShow{"FastTap", "SpeedUp", TapOn}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace battle_test
