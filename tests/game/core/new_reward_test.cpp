/*
 * Checks that a reward is shown at once but credited later, exactly once, whatever interrupts the
 * wait. AddReward spawns a floating text, plays a sound and holds the amount for 1.9 seconds; a
 * playground display then pays into gold, a battle display into the record's newReward. Hiding or
 * disabling a display pays early what is still held, and a save in between already counts it. The
 * fixture supplies a started playground, a display factory and readers for sounds, label and gold.
 */
#include "game/core/new_reward.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/json_record.h"
#include "engine/ui/text.h"
#include "game/core/game_data.h"
#include "game/core/save_system.h"
#include "playground_fixture.h"

namespace {

using core_test::kStep;
using core_test::Playground;
using core_test::RunFor;

// The text sits on a child, so the display has to search below the clone's root. The root's offset
// of 2 in y tells the two placements apart: under a display at (3, 4, 5) an unmoved clone lands at
// (3, 6, 5), while the playground moves it to (3, 0, 0).
engine::ObjectTemplate FloatingTextTemplate() {
  return {[](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = world.CreateObject("FloatingText");
    root.transform().SetLocalPosition({0, 2, 0});
    world.CreateObject("Label", &root).AddComponent<engine::Text>();
    return root;
  }};
}

// A started playground with 1000 gold and a reward display at x = 3 on it.
class NewRewardTest : public ::testing::Test {
 protected:
  static constexpr double kGold = 1000;

  NewRewardTest() {
    scene.Build([](GameValues& values) { values.gold = kGold; });
    scene.world.Step(kStep);
    scene.world.Service<engine::AudioClips>().Register("Audio/Reward", 1);
  }

  // An active object wakes its component inside AddComponent, before inBattle and the template are
  // set. Pass shown = false to have both in place before the display first wakes, as the tests
  // with winnings already pending need.
  NewReward& MakeDisplay(bool inBattle, bool shown = true) {
    engine::GameObject& object = scene.world.CreateObject(inBattle ? "BattleReward" : "Reward");
    object.transform().SetPosition({3, 4, 5});
    if (!shown) object.SetActive(false);
    auto& source = object.AddComponent<engine::AudioSource>();
    // Keeps the source from playing by itself, so the plays counted are those the display starts.
    source.SetPlayOnAwake(false);
    source.SetClip(scene.world.Service<engine::AudioClips>().Load("Audio/Reward"));
    auto& display = object.AddComponent<NewReward>();
    display.inBattle = inBattle;
    display.floatingText = FloatingTextTemplate();
    return display;
  }

  std::size_t SoundsPlayed() {
    // The cast is unchecked and relies on the playground's audio running on NullAudioBackend,
    // which records its plays.
    auto& backend = static_cast<engine::NullAudioBackend&>(scene.world.Service<engine::Audio>().backend());
    return backend.plays().size();
  }

  // Needs a live clone: both it and the label found are dereferenced without a check.
  static const engine::Text& LabelOf(const NewReward& display) {
    return *display.clone->GetComponentInChildren<engine::Text>(true);
  }

  double gold() const { return scene.values->gold; }

  Playground scene;
};

TEST_F(NewRewardTest, PlaygroundShowsTheAmountOnTheFieldRowAndCreditsGoldAfter1_9Seconds) {
  NewReward& display = MakeDisplay(false);
  scene.values->newReward = 70;
  display.AddReward(1500);

  EXPECT_EQ(display._reward, 1500);
  ASSERT_TRUE(display.clone);
  EXPECT_EQ(display.clone->parent(), &display.gameObject());
  EXPECT_EQ(display.clone->transform().position(), (engine::Vector3{3, 0, 0}));
  EXPECT_EQ(LabelOf(display).text, "1.5K");
  EXPECT_EQ(SoundsPlayed(), 1u);
  // Showing a reward on the playground clears the pending 70 without paying it: the gold later
  // grows by 1500, not 1570.
  EXPECT_EQ(scene.values->newReward, 0);

  // The checks at 1.8 s and 2.0 s bracket the 1.9 s delay; the 3 s after them would expose a
  // second credit.
  RunFor(scene.world, 1.8f);
  EXPECT_EQ(gold(), kGold);
  RunFor(scene.world, 0.2f);
  EXPECT_EQ(gold(), kGold + 1500);
  RunFor(scene.world, 3);
  EXPECT_EQ(gold(), kGold + 1500);
}

TEST_F(NewRewardTest, BattleScreenShowsAPlusAndCreditsThePendingBattleReward) {
  NewReward& display = MakeDisplay(true);
  scene.values->newReward = 70;
  display.AddReward(1500);

  EXPECT_EQ(LabelOf(display).text, "+1.5K");
  EXPECT_EQ(display.clone->transform().position(), (engine::Vector3{3, 6, 5}))
      << "left at the template's place under the display";
  EXPECT_EQ(scene.values->newReward, 70);

  RunFor(scene.world, 2);
  EXPECT_EQ(scene.values->newReward, 70 + 1500);
  EXPECT_EQ(gold(), kGold);
}

TEST_F(NewRewardTest, ZeroShowsPlaysAndCreditsNothingButIsRecorded) {
  NewReward& display = MakeDisplay(false);
  // A leftover value, so that the 0 read back must have been written by this call. The pending 30
  // also stays, unlike with a nonzero amount.
  display._reward = 7;
  scene.values->newReward = 30;
  display.AddReward(0);
  RunFor(scene.world, 3);

  EXPECT_EQ(display._reward, 0);
  EXPECT_FALSE(display.clone);
  EXPECT_EQ(display.gameObject().childCount(), 0);
  EXPECT_EQ(SoundsPlayed(), 0u);
  EXPECT_EQ(gold(), kGold);
  EXPECT_EQ(scene.values->newReward, 30);
}

TEST_F(NewRewardTest, NoSoundWhileSoundIsOff) {
  scene.values->soundOn = false;
  MakeDisplay(false).AddReward(10);
  EXPECT_EQ(SoundsPlayed(), 0u);
}

struct HidingRow {
  float secondsBeforeHiding;
  // Gold already paid when the display is hidden: none after 1 s, when hiding pays the 100, and
  // the full 100 after 3 s, when hiding must add nothing.
  double creditedBeforeHiding;
};

class NewRewardHiding : public NewRewardTest, public ::testing::WithParamInterface<HidingRow> {};

TEST_P(NewRewardHiding, CreditsOnceWhetherTheDelayOrTheDeactivationComesFirst) {
  const HidingRow row = GetParam();
  NewReward& display = MakeDisplay(false);
  display.AddReward(100);
  RunFor(scene.world, row.secondsBeforeHiding);
  EXPECT_EQ(gold(), kGold + row.creditedBeforeHiding);

  display.gameObject().SetActive(false);
  // No step runs after the deactivation, so the payment has to happen inside SetActive itself.
  EXPECT_EQ(gold(), kGold + 100);
  RunFor(scene.world, 3);
  EXPECT_EQ(gold(), kGold + 100);
  // Showing the display again must neither resume the old delay nor pay the amount a second time.
  display.gameObject().SetActive(true);
  RunFor(scene.world, 3);
  EXPECT_EQ(gold(), kGold + 100);
}

INSTANTIATE_TEST_SUITE_P(Moments, NewRewardHiding, ::testing::Values(HidingRow{1, 0}, HidingRow{3, 100}));

TEST_F(NewRewardTest, DisablingOnlyTheComponentAlsoCreditsOnce) {
  NewReward& display = MakeDisplay(false);
  display.AddReward(100);
  RunFor(scene.world, 1);
  display.SetEnabled(false);
  EXPECT_EQ(gold(), kGold + 100);
  RunFor(scene.world, 2);  // its delay routine still runs, and finds nothing left
  EXPECT_EQ(gold(), kGold + 100);
}

TEST_F(NewRewardTest, TwoRewardsWithinTheDelayAreEachCreditedOnceOnTime) {
  NewReward& display = MakeDisplay(false);
  display.AddReward(100);
  RunFor(scene.world, 1);
  display.AddReward(40);
  // Each reward keeps its own clock: the 100 is due at 1.9 s, the 40, added at 1 s, at 2.9 s. The
  // checks fall at 1.8, 2.0, 2.8 and 3.0 s.
  RunFor(scene.world, 0.8f);
  EXPECT_EQ(gold(), kGold);
  RunFor(scene.world, 0.2f);
  EXPECT_EQ(gold(), kGold + 100);
  RunFor(scene.world, 0.8f);
  EXPECT_EQ(gold(), kGold + 100);
  RunFor(scene.world, 0.2f);
  EXPECT_EQ(gold(), kGold + 140);
  RunFor(scene.world, 3);
  EXPECT_EQ(gold(), kGold + 140);
}

TEST_F(NewRewardTest, HidingBetweenTwoCreditsPaysOnlyTheOneStillPending) {
  NewReward& display = MakeDisplay(false);
  display.AddReward(100);
  RunFor(scene.world, 1);
  display.AddReward(40);
  RunFor(scene.world, 1);  // the 100 is in
  display.gameObject().SetActive(false);
  // Hiding pays the 40 still held; paying the sum of both rewards again would give 240 over the
  // start.
  EXPECT_EQ(gold(), kGold + 140);
  RunFor(scene.world, 3);
  EXPECT_EQ(gold(), kGold + 140);
}

TEST_F(NewRewardTest, RewardOnAHiddenDisplayIsCreditedAtOnce) {
  NewReward& display = MakeDisplay(false, false);
  display.AddReward(100);
  // A hidden display cannot wait out the delay, so the amount is paid within the call.
  EXPECT_EQ(gold(), kGold + 100);
  display.gameObject().SetActive(true);
  RunFor(scene.world, 3);
  EXPECT_EQ(gold(), kGold + 100);
}

TEST_F(NewRewardTest, PlaygroundDisplayShownWithPendingWinningsCollectsThem) {
  NewReward& display = MakeDisplay(false, false);
  scene.values->newReward = 500;
  display.gameObject().SetActive(true);

  ASSERT_TRUE(display.clone);
  EXPECT_EQ(LabelOf(display).text, "500");
  EXPECT_EQ(display.clone->transform().position(), (engine::Vector3{3, 0, 0}));
  EXPECT_EQ(SoundsPlayed(), 1u);
  // The winnings move from the record into the display when it is shown, so they cannot be
  // collected twice; the gold follows after the usual delay.
  EXPECT_EQ(scene.values->newReward, 0);
  RunFor(scene.world, 1.8f);
  EXPECT_EQ(gold(), kGold);
  RunFor(scene.world, 0.2f);
  EXPECT_EQ(gold(), kGold + 500);
  RunFor(scene.world, 3);
  EXPECT_EQ(gold(), kGold + 500);
}

TEST_F(NewRewardTest, BattleDisplayShownWithPendingWinningsOnlyShowsThem) {
  NewReward& display = MakeDisplay(true, false);
  scene.values->newReward = 500;
  display.gameObject().SetActive(true);

  EXPECT_EQ(LabelOf(display).text, "500");
  RunFor(scene.world, 3);
  display.gameObject().SetActive(false);
  // The 500 already lies where a battle display pays, so crediting it again, after the delay or on
  // hiding, would double it to 1000.
  EXPECT_EQ(scene.values->newReward, 500);
  EXPECT_EQ(gold(), kGold);
}

TEST_F(NewRewardTest, DisplayShownWithNothingPendingShowsNothing) {
  NewReward& display = MakeDisplay(false, false);
  display.gameObject().SetActive(true);
  EXPECT_FALSE(display.clone);
  EXPECT_EQ(SoundsPlayed(), 0u);
}

TEST_F(NewRewardTest, QuitCreditsThePlaygroundsPendingAmountIntoTheQuitSave) {
  NewReward& display = MakeDisplay(false);
  display.AddReward(100);
  RunFor(scene.world, 0.5f);
  // Quit comes at 0.5 s, inside the delay. The gold must be credited before the save is written,
  // or the record would hold 1000 instead of 1100.
  scene.world.DeliverQuit();
  EXPECT_EQ(gold(), kGold + 100);

  GameData saved;
  ASSERT_TRUE(engine::FromJson(scene.world.settings().GetString("gameData"), saved));
  EXPECT_EQ(saved.gold, kGold + 100);
  RunFor(scene.world, 3);
  EXPECT_EQ(gold(), kGold + 100);
}

TEST_F(NewRewardTest, QuitLeavesABattleDisplaysAmountToItsDelay) {
  NewReward& display = MakeDisplay(true);
  display.AddReward(100);
  RunFor(scene.world, 0.5f);
  scene.world.DeliverQuit();
  EXPECT_EQ(scene.values->newReward, 0);
  // Brings the total to 2 s, just past the delay, which goes on running after the quit was
  // delivered.
  RunFor(scene.world, 1.5f);
  EXPECT_EQ(scene.values->newReward, 100);
}

// A save while an amount is still on its way: the record holds it where it will land,
// and once it has landed the next save holds it once.
struct SaveInsideTheDelay {
  const char* name;
  // Selects the field where the amount lands: newReward in battle, gold on the playground.
  bool inBattle;
  std::function<void(Playground&)> save;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failures instead of
// the raw bytes of the struct.
void PrintTo(const SaveInsideTheDelay& row, std::ostream* out) { *out << row.name; }

class NewRewardSaveTest : public NewRewardTest, public ::testing::WithParamInterface<SaveInsideTheDelay> {
 protected:
  GameData Saved() {
    GameData saved;
    // An ASSERT macro would not compile here, since it returns without a value; on a failed read
    // the test goes on with what saved holds.
    EXPECT_TRUE(engine::FromJson(scene.world.settings().GetString("gameData"), saved));
    return saved;
  }
};

TEST_P(NewRewardSaveTest, TheRecordHoldsTheAmountOnceBeforeAndAfterItLands) {
  NewReward& display = MakeDisplay(GetParam().inBattle);
  display.AddReward(100);
  RunFor(scene.world, 0.5f);
  GetParam().save(scene);
  const GameData during = Saved();
  // The saved record is ahead of the live values: on the playground it holds 1100 gold while the
  // live gold is still 1000.
  EXPECT_EQ(during.gold, GetParam().inBattle ? kGold : kGold + 100);
  EXPECT_EQ(during.newReward, GetParam().inBattle ? 100 : 0);
  EXPECT_EQ(gold() + scene.values->newReward, kGold) << "the display still counts up";

  RunFor(scene.world, 2);
  EXPECT_EQ(gold() + scene.values->newReward, kGold + 100);
  // Saved again after landing: a total of 1200 would mean the amount was still added as if it were
  // on its way.
  SaveSystem::SaveGame(*scene.values, nullptr, nullptr);
  const GameData after = Saved();
  EXPECT_EQ(after.gold + after.newReward, kGold + 100);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Saves, NewRewardSaveTest,
    ::testing::Values(
        SaveInsideTheDelay{"PauseOnThePlayground", false, [](Playground& s) { s.world.ApplicationPause(true); }},
        SaveInsideTheDelay{"FocusLossInBattle", true, [](Playground& s) { s.world.ApplicationFocus(false); }},
        SaveInsideTheDelay{"AutosaveOnThePlayground", false,
                           [](Playground& s) { SaveSystem::SaveGameIfChanged(*s.values, nullptr, nullptr); }},
        SaveInsideTheDelay{"QuitInBattle", true, [](Playground& s) { s.world.DeliverQuit(); }}),
    [](const ::testing::TestParamInfo<SaveInsideTheDelay>& info) { return info.param.name; });

// No step runs between creation and check: waking alone sets the instance, and a later display
// replaces an earlier one of either kind.
TEST_F(NewRewardTest, InstanceIsTheDisplayThatWokeLast) {
  NewReward& first = MakeDisplay(false);
  EXPECT_EQ(NewReward::instance.get(), &first);
  NewReward& second = MakeDisplay(true);
  EXPECT_EQ(NewReward::instance.get(), &second);
}

}  // namespace
