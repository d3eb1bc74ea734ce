/*
 * Follows an income popup from creation to its own destruction: it rises, copies the main camera's
 * rotation, holds its alpha, then fades until it is gone. The fixture builds and starts a
 * playground first, since creation returns null without one. Tests then create a popup, step the
 * world and read its transform, text colour and timer. Without an enabled main camera the popup
 * does not advance at all, so tests of its motion add one first.
 */
#include "game/core/income_popup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "playground_fixture.h"

namespace {

using core_test::kStep;
using core_test::Playground;
using core_test::RunFor;

class IncomePopUpTest : public ::testing::Test {
 protected:
  IncomePopUpTest() {
    scene.Build();
    scene.world.Step(kStep);
  }

  // The popup's camera is looked up by this tag. The tilted rotation differs from identity, the
  // popup's rotation at creation, so a popup that never turned would fail the facing checks.
  engine::Camera& AddMainCamera() {
    engine::GameObject& object = scene.world.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetEulerAngles({30, 45, 0});
    return object.AddComponent<engine::Camera>();
  }

  Playground scene;
};

TEST_F(IncomePopUpTest, CreateShowsThePlusAmountAtThePositionUnrotated) {
  IncomePopUp* popup = IncomePopUp::Create({1, 2, 3}, 1250);
  ASSERT_NE(popup, nullptr);
  // 1250 is 1.25K, and the half rounds away from zero to 1.3K.
  EXPECT_EQ(popup->textMesh->text, "+1.3K");
  EXPECT_EQ(popup->transform().position(), (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(popup->transform().rotation(), engine::Quaternion::identity());
  EXPECT_EQ(popup->disappearTimer, 0.6f);
  EXPECT_EQ(popup->textColor, (engine::Color{1, 0.8f, 0.1f, 0.9f}));
}

TEST_F(IncomePopUpTest, RisesFacesTheCameraThenFadesAndDestroysItself) {
  engine::Camera& camera = AddMainCamera();
  IncomePopUp* popup = IncomePopUp::Create({1, 2, 3}, 10);
  engine::GameObject& object = popup->gameObject();

  int frames = 0;
  // Counts frames across calls, so a later call can aim at an absolute frame: after 30 and 22
  // frames, advance(61 - frames) runs the 9 that are left.
  auto advance = [&](int count) {
    for (int i = 0; i < count; ++i, ++frames) scene.world.Step(kStep);
  };
  advance(30);
  // The popup starts at y = 2 and climbs 2 units a second.
  EXPECT_NEAR(object.transform().position().y, 2 + 2 * frames * kStep, 1e-4);
  EXPECT_EQ(object.transform().position().x, 1);
  EXPECT_EQ(object.transform().rotation(), camera.transform().rotation());
  EXPECT_EQ(popup->textMesh->color.a, 0.9f) << "fully shown for 0.6 s";

  advance(22);
  const engine::Color faded = popup->textMesh->color;
  // Fading starts when the 0.6 s timer has run out, and takes 2 of alpha a second from the initial
  // 0.9.
  const float fadeSeconds = frames * kStep - 0.6f;
  EXPECT_NEAR(faded.a, 0.9f - 2 * fadeSeconds, 2 * kStep + 1e-4);  // within a frame
  EXPECT_EQ(faded.r, 1);
  EXPECT_EQ(faded.g, 0.8f);

  // 0.9 of alpha lasts 0.45 s of fading: gone by 1.05 s, within a frame.
  advance(61 - frames);
  EXPECT_NE(scene.world.Find("IncomePopUp"), nullptr);
  advance(65 - frames);
  EXPECT_EQ(scene.world.Find("IncomePopUp"), nullptr);
}

// Facing the camera again is skipped while nothing it depends on changed: each change
// after the popup first faced the camera must turn it to face the camera again.
TEST_F(IncomePopUpTest, KeepsFacingTheCameraWhenTheCameraItsParentOrItsOwnTurnChanges) {
  struct Case {
    const char* what;
    std::function<void(engine::Camera& camera, engine::GameObject& popup)> change;
  };
  const Case cases[] = {
      {"the camera turned",
       [](engine::Camera& camera, engine::GameObject&) {
         camera.transform().SetEulerAngles({10, 200, 0});
       }},
      {"the parent turned",
       [](engine::Camera&, engine::GameObject& popup) {
         // The popup's local rotation stays the same here while its world rotation moves with the
         // parent, so comparing local values alone would miss this change.
         popup.parent()->transform().SetEulerAngles({0, 90, 20});
       }},
      {"its own turn set elsewhere",
       [](engine::Camera&, engine::GameObject& popup) {
         popup.transform().SetLocalEulerAngles({45, 0, 0});
       }},
  };
  engine::Camera& camera = AddMainCamera();
  engine::GameObject& holder = scene.world.CreateObject("Holder");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The holder and the camera are shared by the cases, so both are put back before the next
    // popup is made; otherwise an earlier case's turn would carry over.
    holder.transform().SetRotation(engine::Quaternion::identity());
    camera.transform().SetEulerAngles({30, 45, 0});
    engine::GameObject& popup = IncomePopUp::Create({1, 2, 3}, 10)->gameObject();
    popup.SetParent(&holder);
    RunFor(scene.world, 0.1f);  // facing the camera
    c.change(camera, popup);
    scene.world.Step(kStep);
    const engine::Quaternion turn = popup.transform().rotation();
    const engine::Quaternion wanted = camera.transform().rotation();
    // The same turn, read through the parent: equal within rounding (or its negation).
    const float dot = turn.x * wanted.x + turn.y * wanted.y + turn.z * wanted.z + turn.w * wanted.w;
    // A quaternion and its negation describe the same rotation, so the dot product may be 1 or -1
    // when the turns match.
    EXPECT_NEAR(std::fabs(dot), 1, 1e-5f);
  }
}

TEST_F(IncomePopUpTest, WithoutAMainCameraItStaysAsItIs) {
  IncomePopUp* popup = IncomePopUp::Create({1, 2, 3}, 10);
  // Three seconds is well past the 1.05 s a popup lasts with a camera, so its survival shows that
  // the countdown never ran.
  RunFor(scene.world, 3);
  ASSERT_NE(scene.world.Find("IncomePopUp"), nullptr);
  EXPECT_EQ(popup->transform().position(), (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(popup->transform().rotation(), engine::Quaternion::identity());
  EXPECT_EQ(popup->textMesh->color.a, 0.9f);
  EXPECT_EQ(popup->disappearTimer, 0.6f);
}

TEST_F(IncomePopUpTest, DisabledMainCameraCountsAsNone) {
  AddMainCamera().SetEnabled(false);
  IncomePopUp* popup = IncomePopUp::Create({1, 2, 3}, 10);
  RunFor(scene.world, 1);
  EXPECT_EQ(popup->transform().position(), (engine::Vector3{1, 2, 3}));
}

// No playground is built here, so there is no central record and creation must fail with null
// instead of a popup.
TEST(IncomePopUpWithoutRecord, CreateNeedsTheCentralRecord) { EXPECT_EQ(IncomePopUp::Create({0, 0, 0}, 10), nullptr); }

}  // namespace
