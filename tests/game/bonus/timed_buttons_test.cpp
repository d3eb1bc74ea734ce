/*
 * Exercises the timed parts of the HUD by writing the clocks on the central record, stepping the
 * world and reading back labels, images and enabled flags. The fixture builds a playground, hangs
 * the mini game button, the idle ring and the pending reward label in it, and steps one frame
 * before the test body begins. From there a test sets fields of scene.values, runs one or more
 * frames, and checks the widgets. The record ticks before the widgets read it within a frame, so a
 * value meant to be seen exactly is set one step off beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/bonus/inactive_timer.h"
#include "game/bonus/mini_game_button.h"
#include "game/bonus/reward_gold.h"
#include "game/core/countdown_text.h"
#include "game/core/playground_fixture.h"
#include "game/frontend/loading_screen.h"
#include "game/ui/button_scaler.h"

namespace {

using core_test::kStep;
using core_test::Playground;
using core_test::RunFor;

struct CountdownCase {
  float seconds;
  const char* text;
};

class Countdown : public ::testing::TestWithParam<CountdownCase> {};

// Minutes and seconds are both rounded down: 299.99 is 4 whole minutes and 59.99 seconds, so
// "04:59". Two digits are a minimum width, as 6000 seconds gives "100:00". Nothing is held at
// zero: -0.5 rounds down to -1 in both places, so a caller that may go negative has to choose its
// own text.
TEST_P(Countdown, MinutesAndSecondsTwoDigitsEach) { EXPECT_EQ(MinutesAndSeconds(GetParam().seconds), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Times, Countdown,
                         ::testing::Values(CountdownCase{600, "10:00"}, CountdownCase{300, "05:00"},
                                           CountdownCase{299.99f, "04:59"}, CountdownCase{61.5f, "01:01"},
                                           CountdownCase{59.999f, "00:59"}, CountdownCase{0.4f, "00:00"},
                                           CountdownCase{6000, "100:00"}, CountdownCase{-0.5f, "-1:-1"}));

// A started playground with the three timed HUD elements.
class TimedButtons : public ::testing::Test {
 protected:
  // The elements are added after Build, because the playground's objects and scene.values come
  // from it. References between the parts are assigned by hand here.
  TimedButtons() {
    scene.Build();
    engine::World& world = scene.world;
    engine::GameObject& mini = world.CreateObject("MiniGameButton");
    mini.AddComponent<engine::RectTransform>();
    mini.AddComponent<engine::Button>();
    scaler = &mini.AddComponent<ButtunScaler>();
    miniGame = &mini.AddComponent<MiniGameButton>();
    miniGame->time = &world.CreateObject("Time", &mini).AddComponent<engine::Text>();
    miniGame->activeImage = &world.CreateObject("Active", &mini).AddComponent<engine::Image>();

    engine::GameObject& ring = world.CreateObject("InactiveTimer");
    inactive = &ring.AddComponent<InactiveTimer>();
    inactive->image = &world.CreateObject("Ring", &ring).AddComponent<engine::Image>();
    inactive->bg = &world.CreateObject("Bg", &ring).AddComponent<engine::Image>();
    inactive->text = &world.CreateObject("Seconds", &ring).AddComponent<engine::Text>();
    inactive->adIcon = &world.CreateObject("AdIcon", &ring).AddComponent<engine::Image>();

    pending = &world.CreateObject("Pending").AddComponent<engine::Text>();
    // The reward component sits on the same object as its Text and is given no reference to it,
    // unlike the two elements above.
    pending->gameObject().AddComponent<RewaedGold>();
    // One frame passes with everything wired, so a test's first own step is not also the first
    // frame of these components.
    world.Step(kStep);
  }

  // Open means three things at once: the active image is on, the button takes clicks and the
  // scaler runs. A false result says only that at least one of them is off, so the countdown test
  // checks the locked state part by part.
  bool miniGameOpen() const {
    return miniGame->activeImage->gameObject().activeSelf() &&
           miniGame->gameObject().GetComponent<engine::Button>()->enabled() && scaler->enabled();
  }
  bool ringShown() const {
    return inactive->image->gameObject().activeSelf() && inactive->bg->gameObject().activeSelf() &&
           inactive->text->gameObject().activeSelf() && inactive->adIcon->gameObject().activeSelf();
  }
  // This is not the negation of ringShown: with some parts on and others off, both return false.
  // Checking the two together therefore catches a ring that is only partly switched.
  bool ringHidden() const {
    return !inactive->image->gameObject().activeSelf() && !inactive->bg->gameObject().activeSelf() &&
           !inactive->text->gameObject().activeSelf() && !inactive->adIcon->gameObject().activeSelf();
  }
  // One frame with the idle clocks where the test wants them (the central record's own
  // tick moves them by one frame first).
  void IdleFrame(float idleSeconds, float sinceInterstitial) {
    scene.values->inactiveTimer = idleSeconds - kStep;
    scene.values->interDelay = sinceInterstitial - kStep;
    scene.world.Step(kStep);
  }

  Playground scene;
  ButtunScaler* scaler = nullptr;
  MiniGameButton* miniGame = nullptr;
  InactiveTimer* inactive = nullptr;
  engine::Text* pending = nullptr;
};

TEST_F(TimedButtons, TheMiniGameButtonCountsDownLockedThenOpensWithAnEmptyLabel) {
  // The frame takes one step off again, leaving 61.5 seconds, which reads "01:01".
  scene.values->timeToMiniGame = 61.5f + kStep;
  scene.world.Step(kStep);
  EXPECT_EQ(miniGame->time->text, "01:01");
  EXPECT_FALSE(miniGame->activeImage->gameObject().activeSelf());
  EXPECT_FALSE(miniGame->gameObject().GetComponent<engine::Button>()->enabled());
  EXPECT_FALSE(scaler->enabled());

  // Half a step minus a whole one leaves about -0.008 seconds, the smallest kind of overshoot a
  // real countdown ends on.
  scene.values->timeToMiniGame = kStep / 2;  // the next tick takes it just below 0
  scene.world.Step(kStep);
  ASSERT_LT(scene.values->timeToMiniGame, 0);
  EXPECT_EQ(miniGame->time->text, "");
  EXPECT_TRUE(miniGameOpen());
  // It stays open: the countdown stops at its first value below 0.
  RunFor(scene.world, 2);
  EXPECT_TRUE(miniGameOpen());
}

// Exactly zero is a locked state that one frame does not leave: the label still reads "00:00".
// Opening takes a value below zero, which a running countdown reaches by overshooting.
TEST_F(TimedButtons, AtZeroTheMiniGameIsStillLocked) {
  scene.values->timeToMiniGame = 0;
  scene.world.Step(kStep);
  EXPECT_EQ(miniGame->time->text, "00:00");
  EXPECT_FALSE(miniGameOpen());
}

TEST_F(TimedButtons, TheMiniGameClickSavesAndAsksTheLoadingScreenForTheMiniGameScene) {
  auto& loading = scene.world.CreateObject("LoadingScreen").AddComponent<LoadingScreen>();
  scene.values->playTime = 42;
  miniGame->OnClick();
  // Both settings are read without a frame in between, so the save has to happen inside OnClick
  // itself.
  EXPECT_TRUE(scene.world.settings().HasKey("gameData"));
  EXPECT_EQ(scene.world.settings().GetFloat("PlayTime"), 42);
  // The scene request is delayed. It must not have gone out 0.2 seconds after the click, and must
  // have by about 0.4 seconds.
  RunFor(scene.world, 0.2f);
  EXPECT_FALSE(core_test::Logged(scene.world, "Scene 2 is not in this build; nothing to load"));
  RunFor(scene.world, 0.2f);
  // This fixture has no scene 2: the loading screen was asked for it, and says so.
  EXPECT_TRUE(core_test::Logged(scene.world, "Scene 2 is not in this build; nothing to load"));
  EXPECT_EQ(loading.loadingScene(), -1);
}

struct RingCase {
  float idle;
  float sinceInterstitial;
  bool draggable;
  bool wheelOpen;
  bool shown;
  const char* seconds;  // the label while shown
};

// The parameter comes through WithParamInterface because TimedButtons already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class InactivityRing : public TimedButtons, public ::testing::WithParamInterface<RingCase> {};

TEST_P(InactivityRing, ShowsOnlyInTheLastFiveIdleSecondsBeforeAPossibleInterstitial) {
  const RingCase& c = GetParam();
  // The ring needs either a draggable field or an open wheel. With both false, 17 idle seconds
  // still show nothing.
  scene.values->draggable = c.draggable;
  scene.values->spining = c.wheelOpen;
  IdleFrame(c.idle, c.sinceInterstitial);
  EXPECT_EQ(ringShown(), c.shown);
  EXPECT_EQ(ringHidden(), !c.shown);
  if (c.shown) {
    EXPECT_EQ(inactive->text->text, c.seconds);
    // The ring drains from full at 15 idle seconds to empty at 20, while the label rounds the
    // remaining time up. At 16.5 the fill is 1 - 1.5 / 5 = 0.7 and 3.5 seconds are left, shown as
    // "4".
    EXPECT_FLOAT_EQ(inactive->image->fillAmount(), 1 - (c.idle - 15) / 5);
  } else {
    // A hidden ring rests at a full fill.
    EXPECT_EQ(inactive->image->fillAmount(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Clocks, InactivityRing,
                         ::testing::Values(RingCase{14.9f, 40, true, false, false, ""},   // not yet
                                           RingCase{15.01f, 40, true, false, true, "5"},  // a full ring
                                           RingCase{15.5f, 40, true, false, true, "5"},
                                           RingCase{16.5f, 40, true, false, true, "4"},
                                           RingCase{19.5f, 40, true, false, true, "1"},
                                           RingCase{17, 40, false, true, true, "4"},       // the wheel counts as play
                                           RingCase{17, 40, false, false, false, ""},      // a popup holds the field
                                           RingCase{17, 14.9f, true, false, false, ""},    // an interstitial too recent
                                           RingCase{60, 14.9f, true, false, false, ""}));  // however long the idle

TEST_F(TimedButtons, TheRingNeverShowsWhileTheLastInterstitialIsUnder15SecondsOld) {
  // The interstitial clock is set back to 14.9 on each pass, so only the idle time varies, from 0
  // to 39.5 seconds. That crosses the window from 15 to 20 and goes well past it.
  for (float idle = 0; idle < 40; idle += 0.5f) {
    IdleFrame(idle, 14.9f);
    ASSERT_TRUE(ringHidden()) << "idle " << idle;
  }
}

TEST_F(TimedButtons, ATouchResetsTheIdleTimeAndHidesTheRing) {
  IdleFrame(17, 40);
  ASSERT_TRUE(ringShown());
  // Press and release get a frame each, so the touch is seen as held before it ends. The idle
  // clock, at 17 before the press, must then be under 1.
  scene.world.input().PressPointer({10, 10});
  scene.world.Step(kStep);
  scene.world.input().ReleasePointer({10, 10});
  scene.world.Step(kStep);
  EXPECT_LT(scene.values->inactiveTimer, 1);
  EXPECT_TRUE(ringHidden());
}

TEST_F(TimedButtons, ThePendingRewardLabelShowsTheBattleWinningsNotYetCollected) {
  scene.values->newReward = 12345;
  scene.world.Step(kStep);
  // The expected text comes from the same formatter, so this checks which value is shown and not
  // how it is written. A reward of zero still gives a formatted zero.
  EXPECT_EQ(pending->text, GameValues::FormatNumber(12345));
  scene.values->newReward = 0;
  scene.world.Step(kStep);
  EXPECT_EQ(pending->text, GameValues::FormatNumber(0));
}

}  // namespace
