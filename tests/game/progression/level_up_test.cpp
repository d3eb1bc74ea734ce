/*
 * Drives a hand-built experience bar, its popup and two collect buttons with direct clicks and
 * fixed steps, to check how a full bar becomes the next level. A collect moves level, experience
 * and target on at once, while the gold arrives later through the reward display, so payments are
 * read only after the world has run on. The tripled collect also waits for the outcome that a test
 * gives to the recorded video. Each test builds its own scene, which has already run one frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/progression/level_up.h"
#include "progression_scene.h"

namespace {

using playground_test::kStep;
using progression_test::ProgressionScene;

// The experience bar, the popup with its two collect buttons and its level labels.
struct LevelUpScene : ProgressionScene {
  // The ads scene has to be open first: it creates the canvas, the reward display and the failure
  // counter that the objects below are wired to.
  LevelUpScene() {
    OpenWithAds();
    engine::GameObject& barObject = world.CreateObject("ExpBar", canvas);
    barObject.AddComponent<engine::RectTransform>();
    barObject.AddComponent<engine::Image>();
    barObject.AddComponent<engine::Button>();
    engine::GameObject& fill = world.CreateObject("Fill", &barObject);
    fill.AddComponent<engine::RectTransform>();
    fillImage = &fill.AddComponent<engine::Image>();
    label = &Label(barObject, "Label");

    levelUpCanvas = &world.CreateObject("LevelUpCanvas", canvas);
    popup = &world.CreateObject("LevelUpPopup", levelUpCanvas);
    popup->AddComponent<engine::RectTransform>();
    plain = &CollectButton("Collect", false);
    tripled = &CollectButton("CollectX3", true);
    nextLevel = &Label(*popup, "NextLevel").gameObject().AddComponent<ShowLevelText>();
    currentLevel = &Label(*popup, "CurrentLevel").gameObject().AddComponent<ShowLevelText>();
    // Tells the two labels apart: at level 1 this one reads "1" and the other "2".
    currentLevel->current = true;
    // The popup starts closed, so a test that finds it active knows that a press on the bar opened
    // it.
    popup->SetActive(false);

    // The bar goes on last, when the image, button, fill and label on its object already exist,
    // and gets its canvas before the step below runs its first frame.
    bar = &barObject.AddComponent<LevelUpButton>();
    bar->levelUpCanvas = levelUpCanvas;
    world.Step(kStep);
  }

  // Needs the popup, reward display and failure counter to exist already. The counter observes
  // each button, so a failed video can be counted whichever button asked for it.
  GetCoinButton& CollectButton(const std::string& name, bool bonus) {
    engine::GameObject& object = world.CreateObject(name, popup);
    object.AddComponent<engine::RectTransform>();
    auto& collect = object.AddComponent<GetCoinButton>();
    collect.bonus = bonus;
    collect.newReward = reward;
    collect.levelUpCanvas = levelUpCanvas;
    collect.AddObserver(failures);
    return collect;
  }

  // Puts the experience exactly on the target, the lowest value that counts as full, and steps
  // once so that the bar sees it.
  void FillBar() {
    values->currentEXP = values->nextEXP;
    world.Step(kStep);
  }

  // Gold less experience moves only by what is paid besides the gold tick, which adds
  // the same to both; the reward display credits after 1.9 s.
  double Paid(double goldLessExpBefore) {
    // Two seconds pass the 1.9 s after which the display credits; a shorter run would read the
    // gold before the reward is in.
    RunSeconds(2);
    // With 10 gold and no experience before, a tick total of 4 and a reward of 100, this gives 114
    // - 4 - 10 = 100.
    return values->gold - values->currentEXP - goldLessExpBefore;
  }
  double GoldLessExp() const { return values->gold - values->currentEXP; }

  engine::Image* fillImage = nullptr;
  engine::Text* label = nullptr;
  engine::GameObject* levelUpCanvas = nullptr;
  engine::GameObject* popup = nullptr;
  GetCoinButton* plain = nullptr;
  GetCoinButton* tripled = nullptr;
  ShowLevelText* nextLevel = nullptr;
  ShowLevelText* currentLevel = nullptr;
  LevelUpButton* bar = nullptr;
};

// One amount of experience against a target of 500, with the label and the button state it must
// give.
struct BarCase {
  double currentEXP;
  const char* text;
  bool clickable;
};

class ExperienceBar : public testing::TestWithParam<BarCase> {};

TEST_P(ExperienceBar, ShowsThePercentageUntilFullThenLevelUp) {
  LevelUpScene scene;
  // The percentages in the cases hold only for a target of 500, so a changed starting target stops
  // the test here.
  ASSERT_EQ(scene.values->nextEXP, 500);
  scene.values->currentEXP = GetParam().currentEXP;
  scene.world.Step(kStep);
  EXPECT_EQ(scene.label->text, GetParam().text);
  EXPECT_EQ(scene.bar->button->interactable, GetParam().clickable);
  // The fill stops at 1: 189.5 gives 0.379, while 900 would give 1.8 without the limit.
  EXPECT_FLOAT_EQ(scene.fillImage->fillAmount(), std::min(1.0f, static_cast<float>(GetParam().currentEXP / 500)));
}

// The percentage is cut, not rounded: 189.5 of 500 is 37.9 and reads 37, and 499 is 99.8 and reads
// 99, so the label never claims 100 before the bar is full.
INSTANTIATE_TEST_SUITE_P(Values, ExperienceBar,
                         testing::Values(BarCase{0, "0/100%", false}, BarCase{189.5, "37/100%", false},
                                         BarCase{499, "99/100%", false}, BarCase{500, "Level Up!", true},
                                         BarCase{900, "Level Up!", true}));

TEST(LevelUpButton, OpensThePopupOnlyWhenTheBarIsFull) {
  LevelUpScene scene;
  scene.values->currentEXP = 499;
  scene.world.Step(kStep);
  // One point short of the target, the press must do nothing.
  scene.bar->OnCLick();
  EXPECT_FALSE(scene.popup->activeSelf());
  scene.FillBar();
  scene.bar->OnCLick();
  EXPECT_TRUE(scene.popup->activeSelf());
  // The level labels are read after a frame with the popup open.
  scene.world.Step(kStep);
  EXPECT_EQ(scene.currentLevel->text->text, "1");
  EXPECT_EQ(scene.nextLevel->text->text, "2");
}

TEST(LevelCollect, PlainPaysTheCompletedLevelsRewardOnceAndMovesTheTargetOn) {
  LevelUpScene scene;
  scene.FillBar();
  scene.bar->OnCLick();
  // Read before the collect, because the payment must be the reward of the level just completed,
  // whatever the value becomes for the next one.
  const double reward = scene.values->reward;
  scene.plain->OnClick();
  EXPECT_EQ(scene.values->level, 2);
  EXPECT_EQ(scene.values->currentEXP, 0);
  EXPECT_EQ(scene.values->nextEXP, 500 * 5);
  EXPECT_FALSE(scene.popup->activeSelf());
  // The starting point is taken after the click, when the experience is already back at 0 and the
  // gold is not yet credited. Taken earlier, the dropped experience would count as a payment.
  EXPECT_DOUBLE_EQ(scene.Paid(scene.GoldLessExp()), reward);
}

TEST(LevelCollect, ExperienceBeyondTheTargetIsDiscarded) {
  LevelUpScene scene;
  // This is 1200 beyond the target of 500; one collect still gives one level, and the rest is not
  // carried over.
  scene.values->currentEXP = 1700;
  scene.world.Step(kStep);
  scene.plain->OnClick();
  EXPECT_EQ(scene.values->level, 2);
  EXPECT_EQ(scene.values->currentEXP, 0);
}

// The level before the collect, the seconds since the last interstitial, which button is pressed,
// and whether an interstitial must be requested.
struct InterstitialCase {
  int levelBefore;
  float interDelay;
  bool bonus;
  bool requested;
};

class CollectInterstitial : public testing::TestWithParam<InterstitialCase> {};

TEST_P(CollectInterstitial, OnlyThePlainCollectFromLevelThreeOnAfterThirtySeconds) {
  LevelUpScene scene;
  scene.values->level = GetParam().levelBefore;
  // The target has to follow the new level before the bar is filled, as filling copies the target.
  scene.values->SetExpAndReward();
  scene.FillBar();
  // Set after the step inside FillBar, so the click sees exactly this value.
  scene.values->interDelay = GetParam().interDelay;
  if (GetParam().bonus) {
    scene.tripled->OnClick();
    scene.videos->Complete();
  } else {
    scene.plain->OnClick();
  }
  EXPECT_EQ(scene.values->level, GetParam().levelBefore + 1);
  EXPECT_EQ(scene.interstitials->requests.size(), GetParam().requested ? 1u : 0u);
  if (GetParam().requested) {
    EXPECT_EQ(scene.values->interDelay, 0);
  }
}

// The rule looks at the level reached, not the one left: from level 1 even 100 s is not enough.
// The limit of 30 s is inclusive, 29.9 falls short, and the tripled collect requests none at any
// of these levels.
INSTANTIATE_TEST_SUITE_P(Cases, CollectInterstitial,
                         testing::Values(InterstitialCase{1, 100, false, false},  // new level 2
                                         InterstitialCase{2, 30, false, true},    // new level 3
                                         InterstitialCase{2, 29.9f, false, false}, InterstitialCase{5, 45, false, true},
                                         InterstitialCase{2, 100, true, false}, InterstitialCase{5, 100, true, false}));

TEST(LevelCollectX3, AWatchedVideoPaysThreeTimesTheReward) {
  LevelUpScene scene;
  scene.FillBar();
  const double reward = scene.values->reward;
  scene.tripled->OnClick();
  EXPECT_EQ(scene.values->level, 1) << "nothing changes before the video's outcome";
  EXPECT_EQ(scene.videos->requests, 1);
  scene.videos->Complete();
  EXPECT_EQ(scene.values->level, 2);
  EXPECT_DOUBLE_EQ(scene.Paid(scene.GoldLessExp()), reward * 3);
}

TEST(LevelCollectX3, AFailedVideoRaisesAdFailAndPaysThePlainReward) {
  LevelUpScene scene;
  scene.FillBar();
  const double reward = scene.values->reward;
  scene.tripled->OnClick();
  // Unlike a video closed early, a failed one still completes the level, at the single reward.
  scene.videos->Fail();
  EXPECT_EQ(scene.failures->failures, 1);
  EXPECT_EQ(scene.values->level, 2);
  EXPECT_DOUBLE_EQ(scene.Paid(scene.GoldLessExp()), reward);
}

TEST(LevelCollectX3, AVideoClosedEarlyChangesNothingAndALaterCollectPaysOnceAndRaisesOnce) {
  LevelUpScene scene;
  scene.FillBar();
  scene.bar->OnCLick();
  const double reward = scene.values->reward;
  const double exp = scene.values->currentEXP;
  scene.tripled->OnClick();
  scene.videos->CloseEarly();
  EXPECT_EQ(scene.values->level, 1);
  EXPECT_EQ(scene.values->currentEXP, exp);
  EXPECT_EQ(scene.values->reward, reward);
  EXPECT_TRUE(scene.popup->activeSelf()) << "the popup stays open for another try";

  scene.plain->OnClick();
  // Taken between the two presses: the first reward is still on its way, so a second payment would
  // show as twice the reward.
  const double before = scene.GoldLessExp();
  scene.plain->OnClick();  // a second press finds the bar no longer full
  EXPECT_EQ(scene.values->level, 2);
  EXPECT_DOUBLE_EQ(scene.Paid(before), reward);
}

TEST(LevelCollectX3, AVideoThatEndsAfterThePlainCollectPaysNothingMore) {
  LevelUpScene scene;
  scene.FillBar();
  const double reward = scene.values->reward;
  scene.tripled->OnClick();
  // The plain collect overtakes the pending video, so the completion below finds a bar that is no
  // longer full and must add neither a level nor gold.
  scene.plain->OnClick();
  const double before = scene.GoldLessExp();
  scene.videos->Complete();
  EXPECT_EQ(scene.values->level, 2);
  EXPECT_DOUBLE_EQ(scene.Paid(before), reward);
}

}  // namespace
