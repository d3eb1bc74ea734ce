/*
 * Checks the picture a panel leaves behind when its popup is hidden: how it shrinks and fades,
 * that it does not block input, what it draws and when there should be none. The fixture builds a
 * button below a popup and runs a few frames, so that the panel has been on screen before a test
 * hides it. Tests then hide the popup, step the world and ask the afterimage service what it is
 * showing. The cases without an afterimage share one check and differ in the steps that lead up to
 * it.
 */
#include "engine/ui/afterimage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/time/motion_preference.h"
#include "engine/ui/draw_order.h"
#include "interface_scene.h"

namespace engine {
namespace {

using testing::InterfaceScene;

// The middle of both the button and the panel: 170 + 100 and 120 + 150 are 270, 380 + 100 and 330
// + 150 are 480. A tap here would meet the popup if it still took input.
constexpr Vector2 kCentre{270, 480};

// A button on the screen below and, on a canvas above it, a popup whose panel leaves
// an afterimage; the popup has been on screen for a few frames.
class AfterimageTest : public ::testing::Test, protected InterfaceScene {
 protected:
  AfterimageTest()
      : below(AddButton("Below", canvas, {170, 380, 200, 200}, clicks)),
        popup(AddCanvas("Popup", 5)),
        panel(AddImage("Panel", popup, {120, 330, 300, 300})),
        shownChild(AddImage("Shown", panel, {10, 10, 50, 50})),
        hiddenChild(AddImage("Hidden", panel, {100, 10, 50, 50})) {
    // Only the panel gets the component, though it is the popup above it that the tests hide.
    panel.AddComponent<Afterimage>();
    hiddenChild.SetActive(false);
    // The panel needs to have been on screen: one shown and hidden within a single frame leaves no
    // afterimage.
    Frames(3);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kStep);
  }
  // Asks the service afresh on each call, so a result held across frames does not follow the
  // animation.
  std::vector<Afterimages::Frame> Showing() { return world.Service<Afterimages>().Showing(); }

  int clicks = 0;
  GameObject& below;
  GameObject& popup;
  GameObject& panel;
  GameObject& shownChild;
  GameObject& hiddenChild;
};

TEST_F(AfterimageTest, AHiddenPanelIsGoneAtOnceWhileItsPictureShrinksAndFadesForAFifthOfASecond) {
  popup.SetActive(false);
  EXPECT_FALSE(panel.activeInHierarchy()) << "the rules see it hidden at once";
  ASSERT_EQ(Showing().size(), 1u);
  EXPECT_EQ(Showing()[0].root, &panel);
  EXPECT_EQ(Showing()[0].sortingOrder, 5) << "drawn with its own canvas's order";
  EXPECT_FLOAT_EQ(Showing()[0].scale, 1);
  EXPECT_FLOAT_EQ(Showing()[0].opacity, 1);

  Frames(6);  // 0.1 s, half way
  ASSERT_EQ(Showing().size(), 1u);
  // Fits a straight line from 1 down to 0.05: 1 - 0.95 * 0.5 = 0.525. After 11 of the 12 frames it
  // gives about 0.13, hence the limit of 0.15 below.
  EXPECT_NEAR(Showing()[0].scale, 0.525f, 1e-3f);
  EXPECT_NEAR(Showing()[0].opacity, 0.5f, 1e-3f);

  Frames(5);
  ASSERT_EQ(Showing().size(), 1u);
  EXPECT_LT(Showing()[0].scale, 0.15f);
  Frames(1);  // 0.2 s
  EXPECT_TRUE(Showing().empty());
  EXPECT_TRUE(world.Service<Afterimages>().empty());
}

TEST_F(AfterimageTest, APressDuringTheAfterimageReachesTheButtonBelow) {
  popup.SetActive(false);
  Tap(kCentre);
  // The button counts the tap although the panel's picture still covers it.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Showing().empty()) << "still drawn";
}

TEST_F(AfterimageTest, ItDrawsThePanelAndItsShownChildrenAsIfShown) {
  popup.SetActive(false);
  std::vector<Graphic*> drawn;
  // The popup is hidden, so nothing under it is active in the hierarchy. The walk has to look past
  // that, yet still leave out the child that was switched off itself. The panel comes before its
  // child, so the child is drawn on top.
  SubtreeGraphicsInDrawOrder(panel, drawn);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(&drawn[0]->gameObject(), &panel);
  EXPECT_EQ(&drawn[1]->gameObject(), &shownChild);
  for (const Graphic* graphic : GraphicsInDrawOrder(world)) {
    EXPECT_NE(&graphic->gameObject(), &panel) << "the interface itself no longer has it";
  }
}

// Declared early because a case holds a function that takes the fixture, while the fixture in turn
// takes the case as its parameter.
class NoAfterimage;

struct NoAfterimageCase {
  std::string name;
  std::function<void(NoAfterimage&)> close;
};

// The cases' lambdas stand outside the class and cannot reach the fixture's protected members, so
// these public functions pass on what they need.
class NoAfterimage : public AfterimageTest, public ::testing::WithParamInterface<NoAfterimageCase> {
 public:
  using AfterimageTest::Frames;
  void Hide() { popup.SetActive(false); }
  void Show() { popup.SetActive(true); }
  World& TheWorld() { return world; }
  GameObject& Panel() { return panel; }
};

TEST_P(NoAfterimage, ThereIsNoneToDraw) {
  GetParam().close(*this);
  EXPECT_TRUE(Showing().empty()) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, NoAfterimage,
                         ::testing::Values(NoAfterimageCase{"ShownAgainWhileItShrinks",
                                                            [](NoAfterimage& t) {
                                                              t.Hide();
                                                              // Two of twelve frames: the afterimage would still
                                                              // be showing if showing the popup again did not end
                                                              // it.
                                                              t.Frames(2);
                                                              t.Show();
                                                              t.Frames(1);
                                                            }},
                                           NoAfterimageCase{"LessMotionWanted",
                                                            [](NoAfterimage& t) {
                                                              // Set before hiding. No frame follows, so the
                                                              // afterimage must not start at all, rather than be
                                                              // ended on the next update.
                                                              t.TheWorld().Service<MotionPreference>().reduced = true;
                                                              t.Hide();
                                                            }},
                                           NoAfterimageCase{"ShownAndHiddenInOneFrame",
                                                            [](NoAfterimage& t) {
                                                              t.Hide();
                                                              t.Frames(12);  // that afterimage is over
                                                              // Shown and hidden with no frame between, so the
                                                              // panel was not on screen this time, and its earlier
                                                              // showing must not count.
                                                              t.Show();
                                                              t.Hide();
                                                            }},
                                           NoAfterimageCase{"Destroyed",
                                                            [](NoAfterimage& t) {
                                                              t.Hide();
                                                              // An afterimage refers to its panel by pointer, so
                                                              // it must not outlast it. The frame after this gives
                                                              // the world a step to carry out the removal.
                                                              t.TheWorld().Destroy(t.Panel());
                                                              t.Frames(1);
                                                            }},
                                           NoAfterimageCase{"SceneReplaced",
                                                            [](NoAfterimage& t) {
                                                              // Marks the panel to be kept across the load, which
                                                              // sets this case apart from the one where it is
                                                              // destroyed.
                                                              t.TheWorld().DontDestroyOnLoad(t.Panel());
                                                              t.TheWorld().scenes().RegisterScene(0, "Next",
                                                                                                  [](World&) {});
                                                              t.Hide();
                                                              // Loaded while the afterimage has just begun, so it
                                                              // is the change of scene that has to end it, not the
                                                              // passing of 0.2 seconds.
                                                              t.TheWorld().scenes().LoadScene(0);
                                                              t.Frames(1);
                                                            }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
