/*
 * Runs one set of tests over the speed, monster and income upgrades, which differ only in the data
 * of their case. A click either buys a level with gold or, when the gold does not exceed the
 * price, asks for a rewarded video whose outcome the test then supplies. The look of the button is
 * refreshed by frames, so tests step the world between changing gold or level and reading text,
 * icons or the clickable state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/core/float_formula.h"
#include "game/progression/upgrade_button.h"
#include "progression_scene.h"

namespace {

using progression_test::ProgressionScene;

// How each upgrade is told apart in these tests.
struct UpgradeCase {
  const char* name;
  // Builds the button in a scene with the given lock time and returns it as the common base, so
  // the tests need not know the concrete type.
  std::function<UpgradeButton&(ProgressionScene&, float)> add;
  // Pointers to members: the fixture applies them to the scene's values, which lets one test read
  // the level and price of whichever upgrade it runs for.
  int GameValues::*level;
  double GameValues::*price;
  const char* infoPrefix;
  const char* key;
  int cap;  // the fixture's ladder has four levels
};

std::string CaseName(const testing::TestParamInfo<UpgradeCase>& info) { return info.param.name; }

// Holds a scene with one started upgrade button. The ads scene opens before the button is added,
// since adding it uses the canvas and the failure counter.
class Upgrade : public testing::TestWithParam<UpgradeCase> {
 protected:
  void SetUp() override {
    scene.OpenWithAds();
    button = &GetParam().add(scene, kDisableTime);
    scene.world.Step(playground_test::kStep);  // the button starts
  }

  int Level() const { return scene.values->*GetParam().level; }
  double Price() const { return scene.values->*GetParam().price; }
  // The price is derived from the level, so it is recalculated here; otherwise a test would set
  // its gold by the price of the old level.
  void SetLevel(int level) {
    scene.values->*GetParam().level = level;
    scene.values->SetPrice();
  }
  // Index 0 is the price, 1 the level text, 2 the arrow and 3 the video icon, in the order
  // AddUpgradeButton creates them.
  engine::GameObject& Child(int index) { return *button->gameObject().GetChild(index); }
  bool Interactable() { return button->gameObject().GetComponent<engine::Button>()->interactable; }
  void Click() { button->OnClick(); }

  static constexpr float kDisableTime = 1.5f;
  ProgressionScene scene;
  UpgradeButton* button = nullptr;
};

TEST_P(Upgrade, MoreGoldThanThePriceBuysOneLevelAtThatPrice) {
  scene.values->gold = Price() + 7;
  // Kept from before the click, because the purchase raises the price and the comparison below
  // needs the old one.
  const double paid = Price();
  const int before = Level();
  Click();
  EXPECT_EQ(Level(), before + 1);
  EXPECT_EQ(scene.values->gold, 7);
  EXPECT_GT(Price(), paid) << "the price follows the new level";
  EXPECT_EQ(scene.videos->requests, 0);
}

// The limit case: gold equal to the price does not buy. The purchase needs strictly more, which is
// why other tests set the price plus something or a multiple of it.
TEST_P(Upgrade, GoldExactlyEqualToThePriceAsksForAVideoAndTheVideoGrantsTheLevel) {
  scene.values->gold = Price();
  const int before = Level();
  Click();
  ASSERT_EQ(scene.videos->requests, 1);
  EXPECT_EQ(Level(), before) << "the level waits for the video";
  EXPECT_EQ(scene.values->gold, Price());

  const double gold = scene.values->gold;
  scene.videos->Complete();
  EXPECT_EQ(Level(), before + 1);
  EXPECT_EQ(scene.values->gold, gold) << "a video pays no gold";
  EXPECT_EQ(scene.failures->failures, 0);
}

TEST_P(Upgrade, AFailedVideoRaisesAdFailAndGrantsNothing) {
  scene.values->gold = 0;
  const int before = Level();
  Click();
  scene.videos->Fail();
  EXPECT_EQ(Level(), before);
  EXPECT_EQ(scene.failures->failures, 1);
}

TEST_P(Upgrade, AVideoClosedBeforeItsRewardChangesNothing) {
  scene.values->gold = 0;
  const int before = Level();
  Click();
  scene.videos->CloseEarly();
  EXPECT_EQ(Level(), before);
  EXPECT_EQ(scene.failures->failures, 0);
}

TEST_P(Upgrade, WithNoAdBridgeTheFailureRunsAtOnceAndIsLogged) {
  // The step lets the destruction take effect before the click. With no bridge to answer later,
  // the failure has to arrive within the click itself.
  scene.world.Destroy(scene.videos->gameObject());
  scene.world.Step(playground_test::kStep);
  scene.values->gold = 0;
  Click();
  EXPECT_EQ(scene.failures->failures, 1);
  EXPECT_EQ(scene.CountLogged("Rewarded video unavailable: no ad bridge"), 1);
}

TEST_P(Upgrade, OneBelowTheCapAPurchaseReachesItAndTheButtonReadsMaxAndNoLongerResponds) {
  SetLevel(GetParam().cap - 1);
  // Four prices pay for the last level and leave gold over, so a wrong purchase at the cap would
  // show in the gold.
  scene.values->gold = Price() * 4;
  Click();
  ASSERT_EQ(Level(), GetParam().cap);
  // The level changes in the click, but the text and icons follow in the next frame.
  scene.world.Step(playground_test::kStep);
  EXPECT_EQ(Child(0).GetComponent<engine::Text>()->text, "Max");
  EXPECT_FALSE(Interactable());
  EXPECT_FALSE(Child(2).activeSelf()) << "no arrow";
  EXPECT_FALSE(Child(3).activeSelf()) << "no video icon";

  const double gold = scene.values->gold;
  Click();
  // The key path is tried as well as the direct click, since both have to respect the cap.
  scene.world.input().PressKey(GetParam().key);
  scene.world.Step(playground_test::kStep);
  EXPECT_EQ(Level(), GetParam().cap);
  EXPECT_EQ(scene.values->gold, gold);
  EXPECT_EQ(scene.videos->requests, 0) << "not even the development key asks for a video at the cap";
}

TEST_P(Upgrade, AffordableLookShowsPriceAndArrow) {
  scene.values->gold = Price() * 2;
  scene.world.Step(playground_test::kStep);
  EXPECT_TRUE(Interactable());
  EXPECT_TRUE(Child(0).activeSelf());
  EXPECT_EQ(Child(0).GetComponent<engine::Text>()->text, GameValues::FormatNumber(Price()));
  EXPECT_EQ(Child(1).GetComponent<engine::Text>()->text, GetParam().infoPrefix + std::to_string(Level()));
  EXPECT_TRUE(Child(2).activeSelf());
  EXPECT_FALSE(Child(3).activeSelf());
}

TEST_P(Upgrade, UnaffordableIsLockedForTheDisableTimeThenOffersAVideoAndAClickLocksItAgain) {
  scene.values->gold = 0;
  Click();  // restarts the lock
  // The lock is 1.5 s. At 1.3 s it must still hold, and 0.4 s later, at 1.7 s, it must be over;
  // the margin of 0.2 s keeps frame rounding out of the result.
  scene.RunSeconds(kDisableTime - 0.2f);
  EXPECT_FALSE(Interactable());
  EXPECT_TRUE(Child(0).activeSelf()) << "the price is shown while locked";
  EXPECT_FALSE(Child(2).activeSelf());
  EXPECT_FALSE(Child(3).activeSelf());

  scene.RunSeconds(0.4f);
  EXPECT_TRUE(Interactable());
  EXPECT_FALSE(Child(0).activeSelf()) << "the video icon takes the price's place";
  EXPECT_TRUE(Child(3).activeSelf());
  // The second child of the video icon is its own price label, separate from the price text that
  // is now hidden.
  EXPECT_EQ(Child(3).GetChild(1)->GetComponent<engine::Text>()->text, GameValues::FormatNumber(Price()))
      << "the icon still shows what the video saves";

  // This click asks for a video and starts the lock anew, so the price look returns.
  Click();
  scene.world.Step(playground_test::kStep);
  EXPECT_FALSE(Interactable());
  EXPECT_TRUE(Child(0).activeSelf());
  EXPECT_FALSE(Child(3).activeSelf());
}

TEST_P(Upgrade, TheVideoLockOnlyCountsWhileTheLevelIsUnaffordable) {
  scene.values->gold = 0;
  Click();  // restarts the lock
  scene.values->gold = Price() * 2;
  // Three lock times pass while the level is affordable. If they counted, the button would be open
  // as soon as the gold is gone, instead of staying locked for another 1.3 s.
  scene.RunSeconds(kDisableTime * 3);
  scene.values->gold = 0;
  scene.RunSeconds(kDisableTime - 0.2f);
  EXPECT_FALSE(Interactable()) << "the affordable seconds did not count";
  EXPECT_FALSE(Child(3).activeSelf());
  scene.RunSeconds(0.4f);
  EXPECT_TRUE(Interactable());
  EXPECT_TRUE(Child(3).activeSelf());
}

TEST_P(Upgrade, TheDevelopmentKeyClicksWithoutThePointer) {
  scene.values->gold = Price() * 2;
  const int before = Level();
  scene.world.input().PressKey(GetParam().key);
  // The key press is only queued as input; the frame turns it into a click.
  scene.world.Step(playground_test::kStep);
  EXPECT_EQ(Level(), before + 1);
}

TEST_P(Upgrade, APointerClickOnTheButtonBuys) {
  scene.values->gold = Price() * 2;
  // A frame with the gold in place makes the button clickable before the pointer event arrives.
  scene.world.Step(playground_test::kStep);
  const int before = Level();
  // Goes through the interface events instead of calling OnClick, so it also covers the link from
  // the button component to the upgrade.
  EXPECT_TRUE(scene.world.Service<engine::InterfaceEvents>().Click(button->gameObject()));
  EXPECT_EQ(Level(), before + 1);
}

// The prefix must match the label text exactly, as the level is appended to it: speed level 1
// reads "Speed Lvl: 1". The monster upgrade is capped by the length of the fixture's ladder, the
// other two at 40.
INSTANTIATE_TEST_SUITE_P(
    Family, Upgrade,
    testing::Values(UpgradeCase{"Speed",
                                [](ProgressionScene& s, float t) -> UpgradeButton& {
                                  return s.AddUpgradeButton<SpeedUpgrade>("SpeedUpgrade", t);
                                },
                                &GameValues::speedLevel, &GameValues::nextSpeedPrice, "Speed Lvl: ", "1", 40},
                    UpgradeCase{"Monster",
                                [](ProgressionScene& s, float t) -> UpgradeButton& {
                                  return s.AddUpgradeButton<MonsterUpgrade>("MonsterUpgrade", t);
                                },
                                &GameValues::monsterLevel, &GameValues::nextMonsterPrice, "Boxer Lvl: ", "2",
                                playground_test::kLadderLength},
                    UpgradeCase{"Income",
                                [](ProgressionScene& s, float t) -> UpgradeButton& {
                                  return s.AddUpgradeButton<IncomeUpgrade>("IncomeUpgrade", t);
                                },
                                &GameValues::incomeLevel, &GameValues::nextIncomePrice, "Income Lvl: ", "3", 40}),
    CaseName);

TEST(MonsterUpgradeSound, PlaysTheMergeSoundOnAMonsterOfTheField) {
  ProgressionScene scene;
  scene.OpenWithAds();
  auto& upgrade = scene.AddUpgradeButton<MonsterUpgrade>("MonsterUpgrade", 1);
  // The clip is assigned before the first frame, so the button starts with it.
  upgrade.mergeSucess = scene.world.Service<engine::AudioClips>().Load(playground_test::kMergeSuccessClip);
  scene.world.Step(playground_test::kStep);
  // One more than the price, because an equal amount would ask for a video instead of buying.
  scene.values->gold = scene.values->nextMonsterPrice + 1;
  upgrade.OnClick();
  const auto sounds = scene.SoundsPlayed();
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back(), playground_test::kMergeSuccessClip);
}

}  // namespace
