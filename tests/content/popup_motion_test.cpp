// Popups scale in when shown and, closed by their close control, shrink away before
// they are hidden; the others, hidden at once by the rules, leave a shrinking
// afterimage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/front_end_names.h"
#include "content/scenes.h"
#include "engine/base/locale.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/time/motion_preference.h"
#include "engine/ui/afterimage.h"
#include "engine/ui/interface_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/battle/error_ads.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Starts every test on a playground that has already run for half a second. Time moves only
// through Frames, so each wait below is an exact number of sixtieths of a second.
class PopupMotion : public ::testing::Test {
 protected:
  PopupMotion() {
    // The locale is set before the scene loads, so texts made during loading already use it.
    engine::Locale::SetCurrent(engine::Locale::EnUs());
    world.log().SetEcho(false);
    content::RegisterScenes(world);
    world.scenes().LoadScene(content::kPlaygroundScene);
    Frames(30);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kStep);
  }
  // Gives false both when no object of that name is found and when the tap is not taken, so
  // callers assert on it.
  bool Click(const char* name) {
    engine::GameObject* object = world.Find(name);
    return object && world.Service<engine::InterfaceEvents>().Click(*object);
  }
  // Reads the box inside the settings panel. The lookup is not checked for null, so call it only
  // while the panel can still be found.
  float PanelScale() { return world.Find("SettingsPanelBox")->transform().localScale().x; }
  // The height a caption on the panel is drawn at, in pixels.
  float CaptionHeight() {
    const auto& text = *world.Find("MusicToggleCaption")->GetComponent<engine::Text>();
    const auto measure = [](const std::string& line, float height) {
      return engine::Vector2{static_cast<float>(line.size()) * height * 0.5f, height};
    };
    return engine::LayOutText(world, text, text.rectTransform()->screenRect(), measure).pixelHeight;
  }

  engine::World world;
};

TEST_F(PopupMotion, TheSettingsPanelShrinksAwayWhenClosedAndPopsInAgain) {
  ASSERT_TRUE(Click(front_end_names::kSettingsButton));
  Frames(1);
  EXPECT_LT(PanelScale(), 1) << "pops in from smaller";
  Frames(30);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
  const float restingCaption = CaptionHeight();
  ASSERT_GT(restingCaption, 0);

  ASSERT_TRUE(Click(front_end_names::kSettingsClose));
  Frames(15);
  ASSERT_NE(world.Find(front_end_names::kSettingsPanel), nullptr) << "still shown while it shrinks";
  EXPECT_LT(PanelScale(), 0.3f);
  // The caption must follow the box's scale at that moment: a resting height of 20 at scale 0.2
  // should be drawn at 4.
  EXPECT_NEAR(CaptionHeight(), restingCaption * PanelScale(), 0.01f) << "its texts shrink with it";
  // With the 15 frames above this makes 75 since the close, or 1.25 seconds, enough for the
  // delayed hide to have run.
  Frames(60);
  EXPECT_EQ(world.Find(front_end_names::kSettingsPanel), nullptr) << "hidden after the close's delay";

  ASSERT_TRUE(Click(front_end_names::kSettingsButton));
  Frames(30);
  EXPECT_FLOAT_EQ(PanelScale(), 1) << "whole again when shown again";
}

TEST_F(PopupMotion, ReopenedWhileItShrinksItPopsInWhole) {
  ASSERT_TRUE(Click(front_end_names::kSettingsButton));
  Frames(30);
  ASSERT_TRUE(Click(front_end_names::kSettingsClose));
  // A tenth of a second into the shrink: far enough to be visibly smaller, yet before the panel is
  // hidden.
  Frames(6);
  ASSERT_LT(PanelScale(), 0.9f);
  ASSERT_TRUE(Click(front_end_names::kSettingsButton));
  Frames(30);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
  // The two waits add up to 90 frames after reopening, longer than the 75 in which a plain close
  // is done. A hide left over from the first close would therefore show up here.
  Frames(60);
  EXPECT_NE(world.Find(front_end_names::kSettingsPanel), nullptr) << "stays open";
  EXPECT_FLOAT_EQ(PanelScale(), 1);
}

TEST_F(PopupMotion, WithLessMotionThePanelIsGoneSooner) {
  world.Service<engine::MotionPreference>().reduced = true;
  ASSERT_TRUE(Click(front_end_names::kSettingsButton));
  Frames(30);
  ASSERT_TRUE(Click(front_end_names::kSettingsClose));
  // Only 5 frames, against the 15 that the normal close is given to fall below 0.3.
  Frames(5);
  EXPECT_LT(PanelScale(), 0.1f);
}

// Shows every hidden object from the panel up for a frame, then hides them again from
// the lowest up, as the rules would hide the popup.
void ShowThenHide(engine::World& world, engine::GameObject& panel) {
  std::vector<engine::GameObject*> shown;
  for (engine::GameObject* node = &panel; node; node = node->parent()) {
    // Objects that were already active are left out of the list, so the second loop hides only
    // what this helper switched on.
    if (node->activeSelf()) continue;
    node->SetActive(true);
    shown.push_back(node);
  }
  world.Step(kStep);
  for (engine::GameObject* node : shown) node->SetActive(false);
}

// Looks through the world's whole object list, because Find does not return hidden objects and
// these popups start out hidden. The first match that is not destroyed wins, and null means there
// is none.
engine::GameObject* AnyNamed(engine::World& world, std::string_view name) {
  for (const auto& object : world.objects()) {
    if (object->name() == name && !object->isDestroyed()) return object.get();
  }
  return nullptr;
}

TEST_F(PopupMotion, EveryPopupHiddenByTheRulesLeavesAnAfterimage) {
  for (const char* name : {"FortuneWheelPanel", "CollectionScreenPanel", "ShowcaseScreenPanel", "OfflineEarningsPanel",
                           "LevelUpPanel", "WinPanelBox", "LosePanelBox", "LoseRewardPanelBox", "LeaveBattleUIPanel"}) {
    engine::GameObject* panel = AnyNamed(world, name);
    ASSERT_NE(panel, nullptr) << name;
    ShowThenHide(world, *panel);
    const auto& showing = world.Service<engine::Afterimages>().Showing();
    // Has to hold before the next line reads the first entry; exactly one also shows that the
    // previous popup's afterimage has ended.
    ASSERT_EQ(showing.size(), 1u) << name;
    EXPECT_EQ(showing[0].root, panel) << name;
    // A fifth of a second lets this afterimage run out, as one still showing would make the next
    // popup's count 2.
    Frames(12);
  }
}

TEST_F(PopupMotion, ASideModesPanelsShrinkAwayWhenPlayStartsAndResumes) {
  world.scenes().LoadScene(content::kShadowTagScene);
  Frames(5);
  // Gives the name of the single afterimage, or a text such as "0 afterimages", so a failed
  // comparison tells what was there instead.
  auto afterimageOf = [this]() -> std::string {
    const auto& showing = world.Service<engine::Afterimages>().Showing();
    return showing.size() == 1 ? showing[0].root->name() : std::to_string(showing.size()) + " afterimages";
  };
  ASSERT_TRUE(Click("StartPlay"));
  EXPECT_EQ(afterimageOf(), "StartPanelPanel");
  // The start panel's afterimage has to be over before the pause panel leaves its own, or two
  // would be counted.
  Frames(12);
  ASSERT_TRUE(Click("PauseButton"));
  Frames(2);
  ASSERT_TRUE(Click("PauseResume"));
  EXPECT_EQ(world.Find("PausePanel"), nullptr);
  EXPECT_EQ(afterimageOf(), "PausePanelPanel");
}

TEST_F(PopupMotion, ThePopupsThatShrinkThemselvesLeaveNoAfterimageOnTop) {
  ASSERT_TRUE(Click(front_end_names::kSettingsButton));
  Frames(30);
  ASSERT_TRUE(Click(front_end_names::kSettingsClose));
  // Checks every frame instead of only the last, since an afterimage is short-lived and could come
  // and go between two checks. The 70 frames span the shrink and the delayed hide.
  for (int frame = 0; frame < 70; ++frame) {
    Frames(1);
    EXPECT_TRUE(world.Service<engine::Afterimages>().Showing().empty()) << "frame " << frame;
  }
  EXPECT_EQ(world.Find(front_end_names::kSettingsPanel), nullptr);
}

TEST_F(PopupMotion, ANoVideoNoticeIsHiddenAfterItsTwoSecondsAndShrinksAwayBeforeItGoes) {
  engine::GameObject* holder = world.Find("AdErrorNotices");
  const auto* errorAds = world.FindObjectOfType<ErrorAds>();
  ASSERT_NE(holder, nullptr);
  ASSERT_NE(errorAds, nullptr);
  // The Ref turns false once the object is destroyed, so the last check can ask about it where a
  // plain pointer would dangle.
  const engine::Ref<engine::GameObject> notice(&world.Instantiate(errorAds->inform, *holder));
  // 119 frames are about 1.98 seconds and the 2 after them make about 2.02, so the checks sit just
  // either side of the two-second mark.
  Frames(119);
  EXPECT_TRUE(notice->activeSelf()) << "shown for two seconds";
  EXPECT_TRUE(world.Service<engine::Afterimages>().Showing().empty());
  Frames(2);
  // Hidden but not yet destroyed: the object must outlive its hiding, because the afterimage still
  // refers to it as its root.
  ASSERT_TRUE(notice);
  EXPECT_FALSE(notice->activeSelf()) << "gone for the game";
  ASSERT_EQ(world.Service<engine::Afterimages>().Showing().size(), 1u);
  EXPECT_EQ(world.Service<engine::Afterimages>().Showing()[0].root, notice.get());
  Frames(12);
  EXPECT_FALSE(notice) << "destroyed once its afterimage is over";
}

}  // namespace
