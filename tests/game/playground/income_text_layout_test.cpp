#include "game/playground/income_text_layout.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "game/core/income_popup.h"

namespace {

constexpr float kStep = 1.0f / 60;

struct LayoutScene {
  LayoutScene() {
    world.screen() = {540, 960};
    engine::GameObject& cameraObject = world.CreateObject("camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>();
    world.CreateObject("layout").AddComponent<IncomeTextLayout>();
  }
  // A popup as the field's template makes it: its text on a hidden child.
  engine::GameObject& Popup(float x) {
    engine::GameObject& popup = world.CreateObject("IncomePopUp");
    popup.transform().SetPosition({x, 0, 0});
    engine::GameObject& label = world.CreateObject("IncomeText", &popup);
    auto& text = label.AddComponent<engine::TextMesh>();
    text.text = "+1";
    text.characterSize = 0.34f;
    text.boxWidth = 1.3f;
    label.SetActive(false);
    popup.AddComponent<IncomePopUp>().disappearTimer = 10;
    return popup;
  }
  static bool TextShown(const engine::GameObject& popup) { return popup.GetChild(0)->activeSelf(); }

  engine::World world;
};

// Once every popup is placed the layout stops listing them; each change to the set of
// popups must still get the new ones placed.
TEST(IncomeTextLayout, APopupThatComesAfterTheOthersArePlacedIsPlacedToo) {
  LayoutScene scene;
  engine::GameObject& first = scene.Popup(-2);
  scene.world.Step(kStep);
  scene.world.Step(kStep);
  ASSERT_TRUE(LayoutScene::TextShown(first));

  engine::GameObject& second = scene.Popup(2);
  EXPECT_FALSE(LayoutScene::TextShown(second));
  scene.world.Step(kStep);
  EXPECT_TRUE(LayoutScene::TextShown(second));

  // One goes and another comes in the same frame: as many popups as before.
  scene.world.Destroy(first);
  engine::GameObject& third = scene.Popup(0);
  scene.world.Step(kStep);
  scene.world.Step(kStep);
  EXPECT_TRUE(LayoutScene::TextShown(third));
}

}  // namespace
