/*
 * Checks how KeyboardFocus turns keys into focus moves, clicks and a visible ring. The fixture
 * lays out four buttons with a click counter each; Key presses one key and runs a frame, and
 * Focused gives the name of the button that then has the focus. Popups on a canvas with a higher
 * order show which buttons the keys can no longer reach. The last test leaves the interface aside
 * and follows a played pointer gesture frame by frame in a World of its own.
 */
#include "engine/ui/keyboard_focus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface_scene.h"

namespace engine {
namespace {

using testing::InterfaceScene;

// A grid of buttons on the 540x960 screen (y up):
//   top row:    a (100, 800)   b (300, 800)
//   bottom row: c (100, 500)   d (300, 520)
class KeyboardFocusTest : public ::testing::Test, protected InterfaceScene {
 protected:
  KeyboardFocusTest() {
    world.Service<KeyboardFocus>();
    AddButton("a", canvas, {50, 750, 100, 100}, clicks[0]);
    AddButton("b", canvas, {250, 750, 100, 100}, clicks[1]);
    AddButton("c", canvas, {50, 450, 100, 100}, clicks[2]);
    // Its centre is 20 pixels above c's, yet Tab is expected to reach c first, so the two must
    // count as one row; sorting strictly by height would put d before c.
    AddButton("d", canvas, {250, 470, 100, 100}, clicks[3]);
  }

  void Key(const std::string& name) {
    world.input().PressKey(name);
    world.Step(kStep);
  }
  std::string Focused() {
    const Button* button = world.Service<KeyboardFocus>().focused();
    return button ? button->gameObject().name() : "none";
  }

  // Initialized before the constructor's body runs, so the listeners added there can hold
  // references to the elements.
  int clicks[4] = {0, 0, 0, 0};
};

TEST_F(KeyboardFocusTest, TabWalksTheButtonsInReadingOrderAndWrapsRound) {
  std::vector<std::string> seen;
  // Five presses for four buttons: the fifth shows the wrap back to a, and from there Shift+Tab
  // has to wrap the other way, to d.
  for (int i = 0; i < 5; ++i) {
    Key("Tab");
    seen.push_back(Focused());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d", "a"}));
  Key("Shift+Tab");
  EXPECT_EQ(Focused(), "d") << "Shift+Tab goes back";
}

TEST_F(KeyboardFocusTest, ArrowsMoveToTheNearestButtonThatWay) {
  Key("Down");  // nothing focused yet: the first button
  EXPECT_EQ(Focused(), "a");
  Key("Right");
  EXPECT_EQ(Focused(), "b");
  // From b at (300, 800), d is straight below, while c is also lower but 200 pixels to the left.
  Key("Down");
  EXPECT_EQ(Focused(), "d");
  // From d at (300, 520), both a and c lie to the left; c is only 20 pixels lower, a is 280
  // higher.
  Key("Left");
  EXPECT_EQ(Focused(), "c");
  Key("Left");
  EXPECT_EQ(Focused(), "c") << "nothing further left: the focus stays";
}

TEST_F(KeyboardFocusTest, ReturnAndSpaceClickTheFocusedButtonOnce) {
  Key("Tab");
  Key("Tab");
  // The two Tabs have put the focus on b, so clicks[1] gets one click from Return and one from
  // Space.
  Key("Return");
  Key("Space");
  EXPECT_EQ(clicks[1], 2);
  EXPECT_EQ(clicks[0] + clicks[2] + clicks[3], 0);
}

TEST_F(KeyboardFocusTest, APopupInFrontKeepsTheFocusOffTheScreenUnderIt) {
  Key("Tab");
  ASSERT_EQ(Focused(), "a");
  GameObject& popup = AddCanvas("popup", 10);
  // Covers the whole screen in front of the four buttons, so close is the only button left for the
  // keys to reach.
  AddImage("dim", popup, {0, 0, 540, 960});
  int closes = 0;
  AddButton("close", popup, {200, 100, 140, 80}, closes);
  Key("Right");
  EXPECT_EQ(Focused(), "close") << "the covered button lost the focus";
  Key("Tab");
  EXPECT_EQ(Focused(), "close") << "the only control in front";
  std::vector<std::string> reachable;
  for (const Button* b : world.Service<KeyboardFocus>().Reachable()) reachable.push_back(b->gameObject().name());
  EXPECT_EQ(reachable, std::vector<std::string>{"close"});
}

TEST_F(KeyboardFocusTest, EscapeClicksTheWayBackOfTheScreenInFront) {
  int backs = 0, closes = 0;
  AddButton("back", canvas, {400, 50, 100, 80}, backs).GetComponent<Button>()->escapeCloses = true;
  GameObject& popup = AddCanvas("popup", 10);
  // Covers y 300 to 960 only, so back, at y 50 to 130, stays in plain view. Escape must still
  // choose close, because its canvas is in front, and not just any uncovered button that is
  // marked.
  AddImage("dim", popup, {0, 300, 540, 660});
  AddButton("close", popup, {200, 400, 140, 80}, closes).GetComponent<Button>()->escapeCloses = true;
  Key("Escape");
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(backs, 0);
  popup.SetActive(false);
  Key("Escape");
  EXPECT_EQ(backs, 1);
  Key("Escape");
  EXPECT_EQ(backs, 2);
  EXPECT_EQ(clicks[0] + clicks[1] + clicks[2] + clicks[3], 0) << "unmarked buttons never answer Escape";
}

TEST_F(KeyboardFocusTest, AWayBackThatAsksFirstRunsItsEscapeInsteadOfTheClick) {
  int leaves = 0, asks = 0;
  Button& leave = *AddButton("leave", canvas, {400, 50, 100, 80}, leaves).GetComponent<Button>();
  leave.escapeCloses = true;
  // escapeCloses makes this button the one that Escape answers to, and onEscape then runs in place
  // of its click; a direct Click does not go through it.
  leave.onEscape = [&asks] { ++asks; };
  Key("Escape");
  EXPECT_EQ(asks, 1);
  EXPECT_EQ(leaves, 0) << "Escape only asks";
  EXPECT_TRUE(events().Click(leave.gameObject()));
  EXPECT_EQ(leaves, 1) << "the control itself still leaves at once";
  EXPECT_EQ(asks, 1);
}

TEST_F(KeyboardFocusTest, TheRingAppearsOnlyOnceAKeyMovesTheFocusAndFollowsIt) {
  world.Step(kStep);
  EXPECT_EQ(world.Find("KeyboardFocusRing"), nullptr);
  Key("Tab");
  // Moves the focus on from a to b, so a ring left at its first place would fail the checks below.
  Key("Tab");
  const GameObject* ring = world.Find("KeyboardFocusRing");
  ASSERT_NE(ring, nullptr);
  // The top edge spans b's width and the ring's on either side, just above b.
  const Rect top = ring->GetChild(0)->GetComponent<RectTransform>()->screenRect();
  // b spans x 250 to 350 and ends at y 850. The ring reaches 4 pixels past each side, so its top
  // edge starts at 246 and is 108 wide.
  EXPECT_FLOAT_EQ(top.x, 246);
  EXPECT_FLOAT_EQ(top.y, 850);
  EXPECT_FLOAT_EQ(top.width, 108);
}

TEST(PointerGesture, EachStepIsSeenOneFrameAfterTheOneBefore) {
  World world;
  using Step = Input::PointerStep;
  world.input().PlayGesture(
      {{Step::Kind::Move, {10, 10}}, {Step::Kind::Press, {10, 10}}, {Step::Kind::Release, {20, 30}}}, -2);
  std::vector<std::string> seen;
  // Three steps are played over five frames; the two spare frames show that a release is reported
  // once and that the position then stays.
  for (int frame = 0; frame < 5; ++frame) {
    world.Step(1.0f / 60);
    const Input& input = world.input();
    // Each entry is the x position and the button events of that frame, so the press reads as "10
    // down" and the release at {20, 30} as "20 up".
    seen.push_back(std::to_string(static_cast<int>(input.mousePosition().x)) +
                   (input.GetMouseButtonDown() ? " down" : "") + (input.GetMouseButtonUp() ? " up" : ""));
  }
  // Read after each frame: the step fed at its end is what the next frame will see.
  EXPECT_EQ(seen, (std::vector<std::string>{"10", "10 down", "20 up", "20", "20"}));
  EXPECT_FALSE(world.input().PlayingGesture());
}

}  // namespace
}  // namespace engine
