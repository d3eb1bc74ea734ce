/*
 * Drives InterfaceEvents through scenes whose pixel rects make each hit predictable. Tests queue
 * pointer input, step the world and then read click counters, the selection, a button's pressed
 * state or the capture verdict; others ask GraphicAt or Click directly, without pointer input.
 * Parameterized suites vary the gesture, the fingers, the sorting orders and the way a canvas is
 * hidden. The click counters are locals that the listeners hold by reference, so they have to
 * outlive every step or call that may click.
 */
#include "engine/ui/interface_events.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/pointer_pass_through.h"
#include "engine/ui/text.h"
#include "interface_scene.h"

namespace engine {
namespace {

using testing::InterfaceScene;

// Reads the interface's verdict in Update on the frame of a press, as game code does
// before it starts a drag on the field.
class PressWatcher : public Component {
 public:
  // Runs inside World::Step, so the flags hold what a component sees in the middle of the press
  // frame, not what a test would read afterwards. Frames without a press return early and leave
  // the last verdict in place.
  void Update() override {
    if (!world().input().GetMouseButtonDown()) return;
    const InterfaceEvents& events = world().Service<InterfaceEvents>();
    sawPress = true;
    captured = events.PointerCapturedByInterface();
    over = events.IsPointerOverInterface();
  }
  bool sawPress = false;
  bool captured = false;
  bool over = false;
};

class InterfaceEventsTest : public ::testing::Test, protected InterfaceScene {};

// With buttons at {100, 100, 100, 100} and {300, 100, 100, 100}, the first two points are the
// buttons' centres, and y 700 lies well above both.
constexpr Vector2 kInsideA{150, 150};
constexpr Vector2 kInsideB{350, 150};
constexpr Vector2 kOutside{270, 700};

struct PressRelease {
  const char* name;
  Vector2 press;
  Vector2 release;
  int clicksA;
  int clicksB;
};

class PressAndReleaseTest : public ::testing::TestWithParam<PressRelease>, protected InterfaceScene {};

TEST_P(PressAndReleaseTest, ClicksOnlyTheButtonPressedAndReleasedOn) {
  const PressRelease& gesture = GetParam();
  int clicksA = 0, clicksB = 0;
  AddButton("a", canvas, {100, 100, 100, 100}, clicksA);
  AddButton("b", canvas, {300, 100, 100, 100}, clicksB);
  // Press, move and release get a frame each. Going from (150, 150) to (190, 110) stays within a's
  // 100 to 200 on both axes and still clicks, while ending on b clicks neither button.
  PressAt(gesture.press);
  MoveTo(gesture.release);
  ReleaseAt(gesture.release);
  EXPECT_EQ(clicksA, gesture.clicksA);
  EXPECT_EQ(clicksB, gesture.clicksB);
}

INSTANTIATE_TEST_SUITE_P(Gestures, PressAndReleaseTest,
                         ::testing::Values(PressRelease{"SameButton", kInsideA, kInsideA, 1, 0},
                                           PressRelease{"MovedWithinTheButton", kInsideA, {190, 110}, 1, 0},
                                           PressRelease{"PressOnAReleaseOnB", kInsideA, kInsideB, 0, 0},
                                           PressRelease{"PressOnBReleaseOnA", kInsideB, kInsideA, 0, 0},
                                           PressRelease{"ReleasedOffTheButton", kInsideA, kOutside, 0, 0},
                                           PressRelease{"PressedOffTheButton", kOutside, kInsideA, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterfaceEventsTest, PressAndReleaseInOneFrameClicks) {
  int clicks = 0;
  AddButton("button", canvas, {100, 100, 100, 100}, clicks);
  // Both events are queued before the single Step, so a press that is already over when the frame
  // runs must still count.
  world.input().PressPointer(kInsideA);
  world.input().ReleasePointer(kInsideA);
  world.Step(kStep);
  EXPECT_EQ(clicks, 1);
}

// One finger lets go and another touches down before the next frame: the release ends
// the first gesture where it happened, and the second press waits for its own release.
struct HandOver {
  const char* name;
  Vector2 firstPress;
  Vector2 firstRelease;
  Vector2 secondPress;
  // These four are running totals, not clicks since the last check: in BothOnA the first finger
  // brings a to 1 and the second finger brings it to 2.
  int clicksAAtTheHandOver;
  int clicksBAtTheHandOver;
  int clicksAAfterTheSecondRelease;
  int clicksBAfterTheSecondRelease;
};

class HandOverTest : public ::testing::TestWithParam<HandOver>, protected InterfaceScene {};

TEST_P(HandOverTest, ThePressInTheFrameOfAnotherReleaseDoesNotClickUntilItIsReleased) {
  const HandOver& c = GetParam();
  constexpr PointerId kFirstFinger = 1;
  constexpr PointerId kSecondFinger = 2;
  int clicksA = 0, clicksB = 0;
  AddButton("a", canvas, {100, 100, 100, 100}, clicksA);
  GameObject& b = AddButton("b", canvas, {300, 100, 100, 100}, clicksB);
  world.input().PressPointer(c.firstPress, kFirstFinger);
  world.Step(kStep);
  // The release is queued before the other finger's press, and both reach the same frame, so the
  // two gestures have to be told apart within it.
  world.input().ReleasePointer(c.firstRelease, kFirstFinger);
  world.input().PressPointer(c.secondPress, kSecondFinger);
  world.Step(kStep);
  EXPECT_EQ(clicksA, c.clicksAAtTheHandOver);
  EXPECT_EQ(clicksB, c.clicksBAtTheHandOver);
  EXPECT_TRUE(events().PointerCapturedByInterface()) << "the second finger holds a button";
  // Only b's object is kept in a variable, so the pressed state is checked just for the cases that
  // end on b; the capture check above holds for all of them.
  if (c.secondPress == kInsideB) {
    EXPECT_TRUE(b.GetComponent<Button>()->pressed());
  }
  // A frame without new input, to show that time passing does not turn the held press into a
  // click.
  world.Step(kStep);
  EXPECT_EQ(clicksA, c.clicksAAtTheHandOver) << "a held press never clicks";
  EXPECT_EQ(clicksB, c.clicksBAtTheHandOver);
  world.input().ReleasePointer(c.secondPress, kSecondFinger);
  world.Step(kStep);
  EXPECT_EQ(clicksA, c.clicksAAfterTheSecondRelease);
  EXPECT_EQ(clicksB, c.clicksBAfterTheSecondRelease);
}

// In FirstSlidesOffASecondOnA the first finger presses a but lets go at kOutside, so a has 0
// clicks at the hand-over although the second finger is already down on it; that finger's release
// makes it 1.
INSTANTIATE_TEST_SUITE_P(
    Fingers, HandOverTest,
    ::testing::Values(HandOver{"FirstOffAnyButtonSecondOnA", kOutside, kOutside, kInsideA, 0, 0, 1, 0},
                      HandOver{"FirstTapsASecondPressesB", kInsideA, kInsideA, kInsideB, 1, 0, 1, 1},
                      HandOver{"BothOnA", kInsideA, kInsideA, kInsideA, 1, 0, 2, 0},
                      HandOver{"FirstSlidesOffASecondOnA", kInsideA, kOutside, kInsideA, 0, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterfaceEventsTest, ButtonThatIsNotInteractableIgnoresPressAndClick) {
  int clicks = 0;
  GameObject& object = AddButton("button", canvas, {100, 100, 100, 100}, clicks);
  Button& button = *object.GetComponent<Button>();
  button.interactable = false;
  PressAt(kInsideA);
  EXPECT_FALSE(button.pressed());
  EXPECT_EQ(world.currentSelected(), nullptr);
  ReleaseAt(kInsideA);
  // The count checked next covers both routes to a click, the pointer gesture above and this
  // direct call.
  EXPECT_FALSE(events().Click(object));
  EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceEventsTest, ButtonMadeUnclickableWhileHeldDoesNotClickOnRelease) {
  int clicks = 0;
  GameObject& object = AddButton("button", canvas, {100, 100, 100, 100}, clicks);
  PressAt(kInsideA);
  // The button changes between the press frame and the release frame, so the release has to go by
  // the state it finds then. The pressed state must still end, even though no click follows.
  object.GetComponent<Button>()->SetEnabled(false);
  ReleaseAt(kInsideA);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(object.GetComponent<Button>()->pressed());
}

TEST_F(InterfaceEventsTest, PressedButtonShowsPressedUntilReleaseAndBecomesSelected) {
  int clicksA = 0, clicksB = 0;
  GameObject& a = AddButton("a", canvas, {100, 100, 100, 100}, clicksA);
  GameObject& b = AddButton("b", canvas, {300, 100, 100, 100}, clicksB);
  PressAt(kInsideA);
  EXPECT_TRUE(a.GetComponent<Button>()->pressed());
  EXPECT_EQ(world.currentSelected(), &a);
  ReleaseAt(kInsideA);
  EXPECT_FALSE(a.GetComponent<Button>()->pressed());
  // The selection is read after the release here, so it has to outlast the press that made it.
  Tap(kInsideB);
  EXPECT_EQ(world.currentSelected(), &b);
  Tap(kOutside);  // only a button press changes the selection
  EXPECT_EQ(world.currentSelected(), &b);
}

TEST_F(InterfaceEventsTest, ImageOnTopBlocksTheButtonUnlessItIsNoRaycastTarget) {
  int clicks = 0;
  GameObject& button = AddButton("button", canvas, {100, 100, 100, 100}, clicks);
  GameObject& cover = AddImage("cover", canvas, {50, 50, 200, 200});  // later sibling: on top
  Tap(kInsideA);
  EXPECT_FALSE(events().Click(button));
  EXPECT_EQ(clicks, 0);

  cover.GetComponent<Image>()->raycastTarget = false;
  Tap(kInsideA);
  EXPECT_TRUE(events().Click(button));
  // One click comes from the tap and one from the Click call; the two attempts under the cover
  // added none.
  EXPECT_EQ(clicks, 2);
}

TEST_F(InterfaceEventsTest, ClickOnACoveredButtonDoesNotClickTheCoverEither) {
  int clicksUnder = 0, clicksCover = 0;
  GameObject& under = AddButton("under", canvas, {100, 100, 100, 100}, clicksUnder);
  // Has the same rect as the first button and is the later sibling, so it is what a pointer at
  // their shared centre would hit.
  AddButton("cover", canvas, {100, 100, 100, 100}, clicksCover);
  // When something else lies over the target, Click must do nothing at all: it may not pass the
  // click to the cover, nor change the selection.
  EXPECT_FALSE(events().Click(under));
  EXPECT_EQ(clicksUnder, 0);
  EXPECT_EQ(clicksCover, 0);
  EXPECT_EQ(world.currentSelected(), nullptr);
}

TEST_F(InterfaceEventsTest, LabelOnAButtonLetsThePressThrough) {
  int clicks = 0;
  GameObject& button = AddButton("button", canvas, {100, 100, 100, 100}, clicks);
  // The label is a child of the canvas, not of the button, so the press cannot reach the button by
  // way of the label's ancestors. It gets there because a Text is no raycast target by default.
  AddRect("label", canvas, {100, 100, 100, 100}).AddComponent<Text>().text = "Buy";
  Tap(kInsideA);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(events().Click(button));
}

TEST_F(InterfaceEventsTest, PressOnAChildGraphicPressesTheAncestorsButton) {
  int clicks = 0;
  GameObject& button = AddButton("button", canvas, {100, 100, 200, 200}, clicks);
  // Puts a level without graphic or button between icon and button, so the search for a button has
  // to climb past it. The icon starts at 100 + 0 + 10 = 110 on both axes and is 50 wide, so (130,
  // 130) is on it.
  GameObject& row = AddRect("row", button, {0, 0, 200, 100});  // no graphic of its own
  GameObject& icon = AddImage("icon", row, {10, 10, 50, 50});
  Tap({130, 130});  // on the icon
  EXPECT_EQ(events().GraphicAt({130, 130}), icon.GetComponent<Image>());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(world.currentSelected(), &button);
}

TEST_F(InterfaceEventsTest, ChildrenAreOverTheirParentAndLaterSiblingsOverEarlierOnes) {
  GameObject& parent = AddImage("parent", canvas, {0, 0, 300, 300});
  GameObject& first = AddImage("first", parent, {0, 0, 200, 200});
  // Covers 100 to 300 on both axes and first covers 0 to 200, so (150, 150) lies in both, (50, 50)
  // only in first, and (50, 250) in neither, which leaves the parent.
  GameObject& second = AddImage("second", parent, {100, 100, 200, 200});
  EXPECT_EQ(events().GraphicAt({50, 50}), first.GetComponent<Image>());
  EXPECT_EQ(events().GraphicAt({150, 150}), second.GetComponent<Image>());
  EXPECT_EQ(events().GraphicAt({50, 250}), parent.GetComponent<Image>());
  // Puts second before first among the siblings, and so under it. No Step follows, so GraphicAt
  // has to notice the new order by itself.
  second.SetSiblingIndex(0);
  EXPECT_EQ(events().GraphicAt({150, 150}), first.GetComponent<Image>());
}

struct CanvasOrder {
  int firstCanvasOrder;
  int secondCanvasOrder;
  bool firstOnTop;
};

class CanvasSortingTest : public ::testing::TestWithParam<CanvasOrder>, protected InterfaceScene {};

TEST_P(CanvasSortingTest, HigherSortingOrderIsOnTopAndLaterCanvasWinsATie) {
  const CanvasOrder& order = GetParam();
  canvas.GetComponent<Canvas>()->sortingOrder = order.firstCanvasOrder;
  GameObject& second = AddCanvas("second", order.secondCanvasOrder);
  int clicksFirst = 0, clicksSecond = 0;
  AddButton("first button", canvas, {100, 100, 100, 100}, clicksFirst);
  AddButton("second button", second, {100, 100, 100, 100}, clicksSecond);
  Tap(kInsideA);
  EXPECT_EQ(clicksFirst, order.firstOnTop ? 1 : 0);
  EXPECT_EQ(clicksSecond, order.firstOnTop ? 0 : 1);
}

// Negative orders compare like any others, so -1 lies over -2. In the 3 and 3 case the canvas
// created second is on top.
INSTANTIATE_TEST_SUITE_P(Orders, CanvasSortingTest,
                         ::testing::Values(CanvasOrder{5, 0, true}, CanvasOrder{0, 5, false}, CanvasOrder{-1, -2, true},
                                           CanvasOrder{3, 3, false}));

struct NestedOrder {
  int nestedSortingOrder;
  bool nestedOnTop;
};

class NestedCanvasTest : public ::testing::TestWithParam<NestedOrder>, protected InterfaceScene {};

// The nested canvas sits between two siblings in the hierarchy, yet only its own
// sorting order decides whether it covers them.
TEST_P(NestedCanvasTest, IsSortedAsALayerOfItsOwn) {
  int clicksEarlier = 0, clicksNested = 0, clicksLater = 0;
  GameObject& earlier = AddButton("earlier sibling", canvas, {100, 100, 100, 100}, clicksEarlier);
  GameObject& popup = AddCanvas("popup", GetParam().nestedSortingOrder);
  // Has to come before the later sibling is created, so that the popup stands between the two in
  // the hierarchy.
  popup.SetParent(&canvas);
  AddButton("popup button", popup, {100, 100, 100, 100}, clicksNested);
  GameObject& later = AddButton("later sibling", canvas, {100, 100, 100, 100}, clicksLater);
  later.GetComponent<Image>()->raycastTarget = false;  // leaves the earlier sibling exposed
  Tap(kInsideA);
  EXPECT_EQ(clicksNested, GetParam().nestedOnTop ? 1 : 0);
  EXPECT_EQ(clicksEarlier, GetParam().nestedOnTop ? 0 : 1);
  EXPECT_EQ(clicksLater, 0);
  // Now the popup is compared with the sibling after it: later catches the pointer again and
  // earlier is hidden. The counts go on from the first tap, so a popup on top reaches 2, while one
  // below stays at 0 and later gets its first click.
  later.GetComponent<Image>()->raycastTarget = true;
  earlier.SetActive(false);
  Tap(kInsideA);
  EXPECT_EQ(clicksNested, GetParam().nestedOnTop ? 2 : 0);
  EXPECT_EQ(clicksLater, GetParam().nestedOnTop ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, NestedCanvasTest, ::testing::Values(NestedOrder{10, true}, NestedOrder{-1, false}));

struct HiddenCanvasCase {
  const char* name;
  // A plain function pointer is enough, since the lambdas in the cases capture nothing.
  void (*hide)(GameObject& canvas);
};

class HiddenCanvasTest : public ::testing::TestWithParam<HiddenCanvasCase>, protected InterfaceScene {};

TEST_P(HiddenCanvasTest, IsNotHit) {
  int clicks = 0;
  GameObject& button = AddButton("button", canvas, {100, 100, 100, 100}, clicks);
  world.input().MovePointer(kInsideA);
  // Shows that the pointer does hit the button before the canvas is hidden; otherwise the checks
  // below could pass for a point that was never over anything. No Step runs between the move, the
  // hiding and the next two checks, so the answers must follow the scene as it is.
  ASSERT_TRUE(events().IsPointerOverInterface());
  GetParam().hide(canvas);
  EXPECT_FALSE(events().IsPointerOverInterface());
  EXPECT_EQ(events().GraphicAt(kInsideA), nullptr);
  Tap(kInsideA);
  EXPECT_FALSE(events().Click(button));
  EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, HiddenCanvasTest,
                         ::testing::Values(HiddenCanvasCase{"ObjectHidden", [](GameObject& c) { c.SetActive(false); }},
                                           HiddenCanvasCase{
                                               "CanvasDisabled",
                                               [](GameObject& c) { c.GetComponent<Canvas>()->SetEnabled(false); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterfaceEventsTest, APassThroughLetsPressesThroughItsWholeSubtreeToWhatLiesBelow) {
  int below = 0, onTop = 0;
  AddButton("below", canvas, {100, 100, 100, 100}, below);
  GameObject& popup = AddCanvas("popup", 5);
  // Fills the whole 540x960 screen on a canvas of order 5, so it lies over everything on the first
  // canvas, which has order 0.
  GameObject& dim = AddImage("dim", popup, {0, 0, 540, 960});
  AddButton("onTop", dim, {100, 100, 100, 100}, onTop);
  Tap(kInsideA);
  ASSERT_EQ(onTop, 1);

  SetPointerPassThrough(dim, true);
  // The pass-through was set on dim alone, yet its child reports it too; the tap below therefore
  // goes past both of them to the button on the lower canvas.
  EXPECT_TRUE(LetsPointerThrough(*dim.GetChild(0)));
  Tap(kInsideA);
  EXPECT_EQ(below, 1);
  EXPECT_EQ(onTop, 1);

  SetPointerPassThrough(dim, false);
  Tap(kInsideA);
  EXPECT_EQ(onTop, 2);
  EXPECT_EQ(below, 1);
}

TEST_F(InterfaceEventsTest, HiddenOrDisabledGraphicIsNotHit) {
  GameObject& back = AddImage("back", canvas, {0, 0, 300, 300});
  GameObject& front = AddImage("front", canvas, {0, 0, 300, 300});
  front.GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(events().GraphicAt({10, 10}), back.GetComponent<Image>());
  // Enables the image again before the object is hidden, so that the second check rests on
  // SetActive alone.
  front.GetComponent<Image>()->SetEnabled(true);
  front.SetActive(false);
  EXPECT_EQ(events().GraphicAt({10, 10}), back.GetComponent<Image>());
}

TEST_F(InterfaceEventsTest, PressOnAButtonCapturesThePointerAndAPressElsewhereDoesNot) {
  int clicks = 0;
  AddButton("button", canvas, {100, 100, 100, 100}, clicks);
  PressWatcher& watcher = world.CreateObject("game").AddComponent<PressWatcher>();

  // PressAt runs one frame, and the watcher asks during that frame's Update, so the verdict on a
  // press must be ready before game code runs.
  PressAt(kInsideA);
  ASSERT_TRUE(watcher.sawPress);
  EXPECT_TRUE(watcher.captured);
  EXPECT_TRUE(watcher.over);
  MoveTo(kOutside);  // still the same gesture
  EXPECT_TRUE(events().PointerCapturedByInterface());
  ReleaseAt(kOutside);
  // The capture is read one frame after the release frame; the test does not say what it is in the
  // release frame itself.
  world.Step(kStep);
  EXPECT_FALSE(events().PointerCapturedByInterface());

  // Cleared so that the next assertion cannot pass on the first press.
  watcher.sawPress = false;
  PressAt(kOutside);
  ASSERT_TRUE(watcher.sawPress);
  EXPECT_FALSE(watcher.captured);
  EXPECT_FALSE(watcher.over);
}

TEST_F(InterfaceEventsTest, PressOnANonInteractableButtonStillKeepsItFromTheGame) {
  int clicks = 0;
  AddButton("button", canvas, {100, 100, 100, 100}, clicks).GetComponent<Button>()->interactable = false;
  // The button will not react, but the pointer still counts as captured, so game code that asks
  // first does not start a drag beneath it.
  PressAt(kInsideA);
  EXPECT_TRUE(events().PointerCapturedByInterface());
}

TEST_F(InterfaceEventsTest, ClickPressesAtTheCentreOfTheObjectsRect) {
  int clicks = 0;
  GameObject& button = AddButton("button", canvas, {100, 100, 100, 100}, clicks);
  // Covers every part of the button except its centre.
  for (Rect band : {Rect{100, 100, 100, 45}, Rect{100, 155, 100, 45}}) {
    AddImage("band", canvas, band);
  }
  EXPECT_TRUE(events().Click(button));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(world.currentSelected(), &button);
  // No Step has run since the call, so Click must have finished its own press and left nothing
  // held.
  EXPECT_FALSE(button.GetComponent<Button>()->pressed());
}

TEST_F(InterfaceEventsTest, ClickNeedsAnActiveButtonWithARect) {
  int clicks = 0;
  GameObject& hidden = AddButton("hidden", canvas, {100, 100, 100, 100}, clicks);
  hidden.SetActive(false);
  // Has a button and a listener but no RectTransform, so there is no centre for Click to press.
  GameObject& plain = world.CreateObject("plain", &canvas);
  plain.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
  EXPECT_FALSE(events().Click(hidden));
  EXPECT_FALSE(events().Click(plain));
  EXPECT_FALSE(events().Click(AddImage("image only", canvas, {300, 300, 50, 50})));
  EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceEventsTest, ThrowingListenerIsLoggedAndTheOthersStillRun) {
  std::vector<std::string> calls;
  GameObject& object = AddImage("button", canvas, {100, 100, 100, 100});
  Button& button = object.AddComponent<Button>();
  button.onClick.AddListener([&calls] { calls.push_back("first"); });
  button.onClick.AddListener([] { throw std::runtime_error("boom"); });
  button.onClick.AddListener([&calls] { calls.push_back("third"); });
  button.onClick.AddListener([] { throw 42; });  // not even a standard exception
  button.onClick.AddListener([&calls] { calls.push_back("fifth"); });
  world.log().SetEcho(false);
  Tap(kInsideA);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "fifth"}));
  // Stops the test before size() - 2 is used as an index, since with fewer than two lines the
  // unsigned subtraction would wrap round.
  ASSERT_GE(world.log().Lines().size(), 2u);
  const auto& lines = world.log().Lines();
  // Only the last two lines are compared, so earlier log output does not matter. The runtime_error
  // adds its what() text, while the thrown 42 has none to add.
  EXPECT_EQ(lines[lines.size() - 2], "Exception in click of button: boom");
  EXPECT_EQ(lines.back(), "Exception in click of button");
}

TEST_F(InterfaceEventsTest, RemovedListenersAreNotCalledButTheClickStillFires) {
  int clicks = 0;
  GameObject& object = AddButton("button", canvas, {100, 100, 100, 100}, clicks);
  object.GetComponent<Button>()->onClick.RemoveAllListeners();
  // The result tells whether the button was clicked, not whether anything listened.
  EXPECT_TRUE(events().Click(object));
  EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceEventsTest, ListenerAddedDuringAClickRunsFromTheNextClick) {
  int later = 0;
  GameObject& object = AddImage("button", canvas, {100, 100, 100, 100});
  Button& button = object.AddComponent<Button>();
  // This listener adds to the very list that is being run. The first click adds one counter, which
  // must wait; the second click runs it and adds another, which waits in turn, so later ends at 1
  // and not 2.
  button.onClick.AddListener([&] { button.onClick.AddListener([&later] { ++later; }); });
  events().Click(object);
  EXPECT_EQ(later, 0);
  events().Click(object);
  EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace engine
