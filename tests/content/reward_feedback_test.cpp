// What a player sees and hears of every reward on the whole playground: a merge's
// rising bonus, burst, bounce and pitched sound; coins flying to the gold counter
// while the amount is credited as before; the wheel and the battle naming their prize.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_backend.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/time/motion_preference.h"
#include "game/bonus/bonus_names.h"
#include "game/bonus/fortune_wheel_manager.h"
#include "game/core/new_reward.h"
#include "game/core/save_system.h"
#include "game/playground/monster.h"
#include "game/ui/fly_to.h"
#include "game/ui/particle_effect.h"
#include "game/ui/rising_text.h"
#include "tests/content/battle/battle_fixture.h"

namespace battle_test {
namespace {

class RewardFeedback : public BattleScene {
 protected:
  engine::GameObject* MonsterOn(int platform) {
    engine::GameObject* stone = world.Find("Platform " + std::to_string(platform));
    return stone && stone->childCount() > 0 ? stone->GetChild(0) : nullptr;
  }
  engine::Vector2 ScreenPoint(engine::Vector3 at) {
    const engine::Vector3 p = engine::Camera::Main(world)->WorldToScreenPoint(at);
    return {p.x, p.y};
  }
  // As a finger does it: rest on the monster, press, move over the other platform, let go.
  void Drag(int from, int to) {
    ASSERT_NE(MonsterOn(from), nullptr);
    const engine::Vector2 start = ScreenPoint(MonsterOn(from)->transform().position() + engine::Vector3{0, 0.6f, 0});
    const engine::Vector2 end = ScreenPoint(world.Find("Platform " + std::to_string(to))->transform().position());
    world.input().MovePointer(start);
    Frames(1);
    world.input().PressPointer(start);
    Frames(1);
    for (int i = 1; i <= 6; ++i) {
      world.input().MovePointer(start + (end - start) * (static_cast<float>(i) / 6));
      Frames(1);
    }
    world.input().ReleasePointer(end);
    Frames(1);
  }
  std::vector<const engine::NullAudioBackend::RecordedPlay*> MergeSounds() {
    auto& backend = static_cast<engine::NullAudioBackend&>(world.Service<engine::Audio>().backend());
    std::vector<const engine::NullAudioBackend::RecordedPlay*> found;
    for (const auto& play : backend.plays()) {
      if (play.clipPath == "Audio/Merge Success") found.push_back(&play);
    }
    return found;
  }
  // The world texts rising over the field, with their texts.
  std::vector<engine::TextMesh*> RisingWorldTexts() {
    std::vector<engine::TextMesh*> found;
    for (RisingText* rising : world.FindObjectsOfType<RisingText>()) {
      if (auto* text = rising->gameObject().GetComponent<engine::TextMesh>()) found.push_back(text);
    }
    return found;
  }
  int Coins() {
    int coins = 0;
    for (const FlyTo* flight : world.FindObjectsOfType<FlyTo>()) coins += flight->gameObject().name() == "Coin";
    return coins;
  }
  NewReward& PlaygroundDisplay() { return *world.Find("RewardDisplay")->GetComponent<NewReward>(); }
  void ReduceMotion() { world.Service<engine::MotionPreference>().reduced = true; }
};

TEST_F(RewardFeedback, AMergeShowsItsBonusRisingOverTheNewMonsterForAboutASecond) {
  const double gold = values().gold;
  Drag(4, 7);
  ASSERT_EQ(values().gold, gold + 52);
  const std::vector<engine::TextMesh*> shown = RisingWorldTexts();
  ASSERT_EQ(shown.size(), 1u);
  const engine::Ref<engine::GameObject> bonus(&shown[0]->gameObject());
  EXPECT_EQ(shown[0]->text, "+52");
  const engine::Vector3 over = MonsterOn(7)->transform().position();
  const engine::Vector3 start = bonus->transform().position();
  EXPECT_NEAR(start.x, over.x, 1e-4f);
  EXPECT_GT(start.y, over.y + 1) << "above the new monster's head";

  Seconds(1);
  ASSERT_TRUE(bonus) << "still there after a second";
  EXPECT_GT(bonus->transform().position().y, start.y + 0.5f) << "it rises";
  EXPECT_EQ(shown[0]->color.a, 1) << "and is readable at full strength";
  Seconds(0.5f);
  EXPECT_FALSE(bonus) << "gone once it has faded";
}

TEST_F(RewardFeedback, AMergeBurstsAndBouncesTheNewMonster) {
  Drag(4, 7);
  EXPECT_FALSE(world.FindObjectsOfType<ParticleEffect>().empty()) << "the burst";
  Frames(2);
  engine::GameObject* model = MonsterOn(7)->GetChild(2);
  ASSERT_NE(model, nullptr);
  EXPECT_NE(model->transform().localScale(), engine::Vector3::one()) << "squashed or stretched";
  Seconds(0.5f);
  EXPECT_EQ(model->transform().localScale(), engine::Vector3::one()) << "back at rest";
  EXPECT_TRUE(world.FindObjectsOfType<ParticleEffect>().empty()) << "the burst is over";
}

TEST_F(RewardFeedback, TheMergeSoundRisesWithTheLevelReachedAndOtherSoundsKeepTheirPitch) {
  Drag(4, 7);                             // two level-1 monsters make a level 2
  ASSERT_TRUE(Click("NewMonsterClose"));  // the reveal of the new level holds the field
  Seconds(1);
  values().monsterLevel = 2;
  Frames(2);   // the level-1 monster on 9 rises to 2
  Drag(9, 7);  // a level 3
  ASSERT_EQ(MonsterOn(7)->GetComponent<Monster>()->level, 3);
  const auto sounds = MergeSounds();
  ASSERT_GE(sounds.size(), 2u);
  EXPECT_NEAR(sounds[sounds.size() - 2]->pitch, 0.8f, 1e-4f);
  EXPECT_NEAR(sounds.back()->pitch, 0.8234f, 1e-3f) << "half a semitone higher";
  EXPECT_EQ(MonsterOn(7)->GetComponent<engine::AudioSource>()->pitch(), 1) << "the swap sound plays at its own pitch";
}

TEST_F(RewardFeedback, RewardGoldFliesToTheCounterAndIsCreditedAndSavedAsBefore) {
  const double gold = values().gold;
  PlaygroundDisplay().AddReward(1000);
  Frames(1);
  EXPECT_EQ(Coins(), 5);
  std::vector<engine::Ref<engine::GameObject>> coins;
  for (FlyTo* flight : world.FindObjectsOfType<FlyTo>()) coins.emplace_back(&flight->gameObject());

  Seconds(1.2f);
  // A save while the coins fly holds the amount as credited.
  values().StorePlayTimeAndSave();
  const std::optional<GameData> saved = SaveSystem::LoadGame(world);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->gold, values().gold + 1000);
  EXPECT_LT(values().gold, gold + 1000) << "the counter still waits";

  Seconds(0.6f);  // 1.8 s after the amount showed
  for (const auto& coin : coins) EXPECT_FALSE(coin) << "every coin has landed before the credit";
  // The credit comes in one step, as before, on its own frame (the field's income
  // comes in small steps of its own).
  const double shownAt = world.clock().time() - 1.8;
  double credited = 0;
  while (credited < 1000 && world.clock().time() < shownAt + 2.5) {
    const double before = values().gold;
    Frames(1);
    credited = values().gold - before;
  }
  EXPECT_EQ(credited, 1000);
  EXPECT_NEAR(world.clock().time() - shownAt, 1.9, 0.02);
  EXPECT_FALSE(world.Find("RewardCoins")) << "nothing of the flight is left";
}

TEST_F(RewardFeedback, BattleWinningsFlyToTheCounterWhenThePlaygroundTakesThem) {
  OpenAndAttack();
  field().enemyHp = 0;
  ASSERT_TRUE(RunUntilPanel());
  ASSERT_TRUE(Click("WinCollectButton"));
  // The battle screen names the prize as it is collected.
  ASSERT_NE(world.Find("FloatingReward"), nullptr);
  EXPECT_EQ(TextOf("Amount").text, "+9.0K");
  EXPECT_EQ(TextOf("Kind").text, "gold");
  Seconds(2);
  ASSERT_EQ(values().newReward, 9000);

  const double gold = values().gold;
  field().allyHp = 0;
  ASSERT_TRUE(Click("AttackButton"));
  ASSERT_TRUE(RunUntilPanel());
  ASSERT_TRUE(Click("LoseCollectButton"));
  EXPECT_GT(Coins(), 0) << "the winnings fly to the counter";
  Seconds(2);
  EXPECT_EQ(Coins(), 0);
  EXPECT_GE(values().gold, gold + 9000);
}

TEST_F(RewardFeedback, WithReducedMotionRewardsSendNoCoinsAndMergesNoBurst) {
  ReduceMotion();
  PlaygroundDisplay().AddReward(1000);
  Frames(1);
  EXPECT_EQ(Coins(), 0);
  Drag(4, 7);
  EXPECT_TRUE(world.FindObjectsOfType<ParticleEffect>().empty());
  ASSERT_EQ(RisingWorldTexts().size(), 1u) << "the bonus is still shown: it is read, not watched";
}

// A spin whose draw can only land on one sector: what the wheel then says.
struct WheelPrize {
  int sector;
  const char* message;
};

class WheelPrizeMessage : public RewardFeedback, public ::testing::WithParamInterface<WheelPrize> {};

TEST_P(WheelPrizeMessage, NamesWhatTheSpinWon) {
  ASSERT_TRUE(Click(bonus_names::kWheelHudButton));
  auto* wheel = world.FindObjectOfType<FortuneWheelManager>();
  ASSERT_NE(wheel, nullptr);
  for (std::size_t i = 0; i < wheel->Sectors.size(); ++i) {
    wheel->Sectors[i].Probability = static_cast<int>(i) == GetParam().sector ? 1.0f : 0.0f;
  }
  ASSERT_TRUE(Click(bonus_names::kFreeSpinButton));
  EXPECT_EQ(world.Find("PrizeMessage"), nullptr) << "nothing is said before the wheel stops";
  Seconds(4.2f);
  ASSERT_NE(world.Find("PrizeMessageText"), nullptr);
  EXPECT_EQ(TextOf("PrizeMessageText").text, GetParam().message);
  Seconds(3);
  EXPECT_EQ(world.Find("PrizeMessage"), nullptr) << "the message goes by itself";
}

// The prize base of a new game is the income upgrade's 55,000.
INSTANTIATE_TEST_SUITE_P(Sectors, WheelPrizeMessage,
                         ::testing::Values(WheelPrize{0, "+11.0K gold"}, WheelPrize{1, "Speed boost +30 s"},
                                           WheelPrize{2, "+27.5K gold"}, WheelPrize{3, "Auto-merge +30 s"},
                                           WheelPrize{5, "No prize this time"}, WheelPrize{6, "+275.0K gold"},
                                           WheelPrize{7, "+165.0K gold"}),
                         [](const auto& info) { return "Sector" + std::to_string(info.param.sector); });

}  // namespace
}  // namespace battle_test
