/*
 * Steps a small world frame by frame and checks which enter and exit notifications PointerHover
 * sends to the components of the object under the pointer. Recorder components append to a shared
 * log, so the tests compare exact sequences and not just counts. The fixture's tests mostly move
 * the pointer, by projecting a world point to the screen before each step. The table test at the
 * end leaves the pointer still and changes the scene or the camera instead.
 */
#include "engine/input/pointer_hover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60.0f;
using HoverLog = std::vector<std::string>;

// Writes "<label>.enter" / "<label>.exit" for each notification it receives.
class HoverRecorder : public Component {
 public:
  // Keeps only a reference to the log, so the log has to live for as long as notifications can
  // arrive.
  HoverRecorder(HoverLog& log, std::string label) : log_(log), label_(std::move(label)) {}
  void OnPointerEnter() override { log_.push_back(label_ + ".enter"); }
  void OnPointerExit() override { log_.push_back(label_ + ".exit"); }

 private:
  HoverLog& log_;
  std::string label_;
};

// A main camera ten units behind the origin looking along +Z at unit boxes placed on
// the z = 0 plane, with pointer hover switched on.
class PointerHoverTest : public ::testing::Test {
 protected:
  PointerHoverTest() {
    GameObject& cameraObject = world.CreateObject("camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<Camera>();
    world.Service<PointerHover>();
  }

  // The name also becomes the recorder's label. It is copied into the object first and moved only
  // in its last use, since the order matters for a moved-from string.
  GameObject& AddBox(std::string name, float x) {
    GameObject& box = world.CreateObject(name);
    box.transform().SetPosition({x, 0, 0});
    box.AddComponent<BoxCollider>();
    box.AddComponent<HoverRecorder>(log, std::move(name));
    return box;
  }

  // One frame with the pointer over the given point of the z = 0 plane.
  void FrameWithPointerAt(float x, float y = 0) {
    // Projecting through the camera spares the tests from depending on screen size or field of
    // view. The pointer has to move before the step, so that the step already sees its new
    // position.
    const Vector3 screen = camera->WorldToScreenPoint({x, y, 0});
    world.input().MovePointer({screen.x, screen.y});
    world.Step(kStep);
  }

  // Declared before the world and therefore destroyed after it, so the recorders' reference stays
  // valid while the world is torn down.
  HoverLog log;
  World world;
  Camera* camera = nullptr;
};

TEST_F(PointerHoverTest, CrossingABoxEntersOnceAndExitsOnce) {
  GameObject& box = AddBox("box", 0);
  int expectedEvents = 0;
  bool wasOver = false;
  // The box's front face spans -0.5..0.5; the sweep never lands on an edge.
  for (float x = -2.75f; x < 3; x += 0.5f) {
    FrameWithPointerAt(x);
    const bool over = std::fabs(x) < 0.5f;
    if (over != wasOver) ++expectedEvents;
    wasOver = over;
    EXPECT_EQ(static_cast<int>(log.size()), expectedEvents) << "pointer at " << x;
    EXPECT_EQ(world.Service<PointerHover>().hovered(), over ? &box : nullptr) << "pointer at " << x;
  }
  EXPECT_EQ(log, (HoverLog{"box.enter", "box.exit"}));
}

// The boxes span -1.1 to -0.1 and 0.1 to 1.1, and the pointer jumps the gap between two frames, so
// exit and enter fall in the same step. The third frame stays on the right box and must not enter
// it again.
TEST_F(PointerHoverTest, MovingStraightToANeighbourExitsTheOldBoxBeforeEnteringTheNew) {
  AddBox("left", -0.6f);
  AddBox("right", 0.6f);
  FrameWithPointerAt(-0.6f);
  FrameWithPointerAt(0.6f);
  FrameWithPointerAt(0.6f);
  EXPECT_EQ(log, (HoverLog{"left.enter", "left.exit", "right.enter"}));
}

TEST_F(PointerHoverTest, EveryComponentOfTheHoveredObjectIsNotified) {
  GameObject& box = AddBox("box", 0);
  // Joins the recorder that AddBox already attached. The expected log has the components notified
  // in the order they were added, for exits as well as for enters.
  box.AddComponent<HoverRecorder>(log, "second");
  FrameWithPointerAt(0);
  FrameWithPointerAt(3);
  EXPECT_EQ(log, (HoverLog{"box.enter", "second.enter", "box.exit", "second.exit"}));
}

TEST_F(PointerHoverTest, HidingTheHoveredObjectExitsItAndShowingItAgainEnters) {
  GameObject& box = AddBox("box", 0);
  FrameWithPointerAt(0);
  // The exit is still expected in the log although the object is inactive by the time of the next
  // step.
  box.SetActive(false);
  FrameWithPointerAt(0);
  EXPECT_EQ(log, (HoverLog{"box.enter", "box.exit"}));
  box.SetActive(true);
  FrameWithPointerAt(0);
  EXPECT_EQ(log, (HoverLog{"box.enter", "box.exit", "box.enter"}));
}

TEST_F(PointerHoverTest, DestroyedHoveredObjectIsForgottenAndTheNextOneStillEnters) {
  GameObject& doomed = AddBox("doomed", 0);
  FrameWithPointerAt(0);
  // Destruction is deferred, so one more frame runs with the object in place. The expected log has
  // no exit for it, and the service must drop its pointer to the object instead of keeping it past
  // the object's life.
  world.Destroy(doomed);
  FrameWithPointerAt(0);  // destroyed at the end of this frame
  FrameWithPointerAt(0);
  EXPECT_EQ(world.Service<PointerHover>().hovered(), nullptr);
  AddBox("next", 0);
  FrameWithPointerAt(0);
  EXPECT_EQ(log, (HoverLog{"doomed.enter", "next.enter"}));
}

TEST_F(PointerHoverTest, WithoutAMainCameraNothingIsHovered) {
  AddBox("box", 0);
  FrameWithPointerAt(0);
  camera->SetEnabled(false);
  // The pointer has not moved; losing the camera alone must end the hover. The second step shows
  // that the exit is sent once.
  world.Step(kStep);
  world.Step(kStep);
  EXPECT_EQ(log, (HoverLog{"box.enter", "box.exit"}));
}

// The pointer stays still; something else changes what lies under it. The cast is only
// repeated when its answer can change, so each of these must count as such a change.
TEST(PointerHover, WithAStillPointerAChangeUnderItIsSeenOnTheNextFrame) {
  struct Case {
    const char* what;
    float boxX;  // the box starts here; the pointer stays over x = 0
    std::function<void(GameObject& box, Camera& camera)> change;
    HoverLog expected;  // after the change, beyond the first frame's
  };
  const Case cases[] = {
      {"box moved under the pointer",
       3,
       [](GameObject& box, Camera&) {
         box.transform().SetPosition({0, 0, 0});
       },
       {"box.enter"}},
      {"box moved away",
       0,
       [](GameObject& box, Camera&) {
         box.transform().SetPosition({3, 0, 0});
       },
       {"box.exit"}},
      {"box's parent moved it away",
       0,
       [](GameObject& box, Camera&) {
         // The holder starts at the origin, so moving it by 3 carries the box along while the
         // box's own local position stays the same.
         box.parent()->transform().SetPosition({3, 0, 0});
       },
       {"box.exit"}},
      // A new parent joins the watched placements, so its own later move is seen.
      {"box's holder put under another object that then moved it away",
       0,
       [](GameObject& box, Camera&) {
         GameObject& mover = box.world().CreateObject("mover");
         box.parent()->SetParent(&mover, true);
         // This step lets the hover take note of the new parent while the box is still under the
         // pointer. Otherwise the parenting and the move would arrive together and the later move
         // would not be tested by itself.
         box.world().Step(kStep);
         mover.transform().SetPosition({3, 0, 0});
       },
       {"box.exit"}},
      {"box's object put under a far object",
       0,
       [](GameObject& box, Camera&) {
         GameObject& far = box.world().CreateObject("far");
         far.transform().SetPosition({3, 0, 0});
         // With false the box keeps its local position, zero, and so lands on the far object at x
         // = 3.
         box.SetParent(&far, false);
       },
       {"box.exit"}},
      {"collider disabled",
       0,
       [](GameObject& box, Camera&) { box.GetComponent<BoxCollider>()->SetEnabled(false); },
       {"box.exit"}},
      {"collider grown to reach the pointer",
       3,
       [](GameObject& box, Camera&) {
         // A width of 7 around x = 3 reaches from -0.5 to 6.5 and so covers the pointer at 0.
         box.GetComponent<BoxCollider>()->size = {7, 1, 1};
       },
       {"box.enter"}},
      {"collider moved within its object",
       3,
       [](GameObject& box, Camera&) {
         box.GetComponent<BoxCollider>()->center = {-3, 0, 0};
       },
       {"box.enter"}},
      {"camera moved over the box",
       3,
       [](GameObject&, Camera& camera) {
         // The pointer keeps its screen position, which now looks at x = 3, where the box stands.
         camera.transform().SetPosition({3, 0, -10});
       },
       {"box.enter"}},
      {"camera turned away",
       0,
       [](GameObject&, Camera& camera) {
         camera.transform().SetEulerAngles({0, 90, 0});
       },
       {"box.exit"}},
      {"box's object hidden", 0, [](GameObject& box, Camera&) { box.SetActive(false); }, {"box.exit"}},
      // The colliders are listed again only when the world's set of them changes.
      {"a collider added to the box, which had none in reach",
       3,
       [](GameObject& box, Camera&) {
         box.AddComponent<BoxCollider>().center = {-3, 0, 0};
       },
       {"box.enter"}},
      {"the box's collider removed",
       0,
       [](GameObject& box, Camera&) { box.world().Destroy(*box.GetComponent<BoxCollider>()); },
       {"box.exit"}},
      {"a collider disabled and another one enabled in the same frame",
       3,
       [](GameObject& box, Camera&) {
         BoxCollider& near = box.AddComponent<BoxCollider>();
         near.center = {-3, 0, 0};
         near.SetEnabled(false);
         // After this step the hover knows the scene with one collider enabled and one disabled.
         // Swapping the two leaves the number of enabled colliders at one, so a check that only
         // compared counts would miss the change.
         box.world().Step(kStep);
         box.GetComponent<BoxCollider>()->SetEnabled(false);
         near.SetEnabled(true);
       },
       {"box.enter"}},
      {"a collider added out of reach, then grown under the pointer",
       3,
       [](GameObject& box, Camera&) {
         BoxCollider& added = box.AddComponent<BoxCollider>();
         added.center = {-3, 30, 0};
         box.world().Step(kStep);
         // The collider is centred at y = 30, so a height of 61 brings its lower edge to -0.5,
         // just past the pointer at y = 0. The set of colliders is the same as in the step before;
         // only the size differs.
         added.size = {1, 61, 1};
       },
       {"box.enter"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World scene;
    GameObject& cameraObject = scene.CreateObject("camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    Camera& sceneCamera = cameraObject.AddComponent<Camera>();
    scene.Service<PointerHover>();
    HoverLog seen;
    GameObject& holder = scene.CreateObject("holder");
    GameObject& box = scene.CreateObject("box", &holder);
    box.transform().SetPosition({c.boxX, 0, 0});
    box.AddComponent<BoxCollider>();
    box.AddComponent<HoverRecorder>(seen, "box");
    // Computed once, before the change, and never updated, so a case that moves the camera really
    // leaves the pointer where it was on the screen.
    const Vector3 pointer = sceneCamera.WorldToScreenPoint({0, 0, 0});
    scene.input().MovePointer({pointer.x, pointer.y});
    scene.Step(kStep);
    scene.Step(kStep);
    // A box that starts at x = 0 is entered during the first steps; one at x = 3 is out of reach
    // and logs nothing.
    HoverLog expected = c.boxX == 0 ? HoverLog{"box.enter"} : HoverLog{};
    ASSERT_EQ(seen, expected);
    c.change(box, sceneCamera);
    // Two steps are needed because a destroyed collider goes away only at the end of the first.
    // For the other cases the second step shows that nothing is reported twice.
    scene.Step(kStep);
    scene.Step(kStep);
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(seen, expected);
  }
}

}  // namespace
}  // namespace engine
