// Popups scale in when shown and, closed by their close control, shrink away before
// they are hidden.
#include <gtest/gtest.h>

#include "content/front_end_names.h"
#include "content/scenes.h"
#include "engine/base/locale.h"
#include "engine/core/world.h"
#include "engine/time/motion_preference.h"
#include "engine/ui/interface_events.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

class PopupMotion : public ::testing::Test {
 protected:
  PopupMotion() {
    engine::Locale::SetCurrent(engine::Locale::EnUs());
    world.log().SetEcho(false);
    content::RegisterScenes(world);
    world.scenes().LoadScene(content::kPlaygroundScene);
    Frames(30);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kStep);
  }
  bool Click(const char* name) {
    engine::GameObject* object = world.Find(name);
    return object && world.Service<engine::InterfaceEvents>().Click(*object);
  }
  float PanelScale() { return world.Find("SettingsPanelBox")->transform().localScale().x; }

  engine::World world;
};

TEST_F(PopupMotion, TheSettingsPanelShrinksAwayWhenClosedAndPopsInAgain) {
  ASSERT_TRUE(Click(front_end_names::kSettingsButton));
  Frames(1);
  EXPECT_LT(PanelScale(), 1) << "pops in from smaller";
  Frames(30);
  EXPECT_FLOAT_EQ(PanelScale(), 1);

  ASSERT_TRUE(Click(front_end_names::kSettingsClose));
  Frames(15);
  ASSERT_NE(world.Find(front_end_names::kSettingsPanel), nullptr) << "still shown while it shrinks";
  EXPECT_LT(PanelScale(), 0.3f);
  Frames(60);
  EXPECT_EQ(world.Find(front_end_names::kSettingsPanel), nullptr) << "hidden after the close's delay";

  ASSERT_TRUE(Click(front_end_names::kSettingsButton));
  Frames(30);
  EXPECT_FLOAT_EQ(PanelScale(), 1) << "whole again when shown again";
}

TEST_F(PopupMotion, WithLessMotionThePanelIsGoneSooner) {
  world.Service<engine::MotionPreference>().reduced = true;
  ASSERT_TRUE(Click(front_end_names::kSettingsButton));
  Frames(30);
  ASSERT_TRUE(Click(front_end_names::kSettingsClose));
  Frames(5);
  EXPECT_LT(PanelScale(), 0.1f);
}

}  // namespace
