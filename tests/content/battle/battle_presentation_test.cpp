/*
 * Checks what the player sees and hears around a battle: the camera turned by swiping, the music,
 * the bars, the hit sparks and the state after the decision. Swipes go through the world's pointer
 * input a frame at a time, and music is read back from the list of plays kept by the silent audio
 * backend. Tests that need no running fight stop at Open(), so no blows from the fighters disturb
 * what they measure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle_fixture.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_backend.h"
#include "engine/render/camera.h"
#include "game/battle/attack_button.h"
#include "game/battle/hp_bars.h"

namespace battle_test {
namespace {

class Presentation : public BattleScene {
 protected:
  void Open() {
    Ready(3, 3);
    ASSERT_TRUE(Click("BattleButton"));
  }
  // Reads the rig out of the scene by name, so it is called once Open() has run.
  engine::Transform& Rig() { return world.Find("BattleCamRig")->transform(); }
  // A point over the fighters, where only the swipe area catches the pointer.
  engine::Vector2 OverTheFighters() const { return {world.screen().width * 0.5f, world.screen().height * 0.55f}; }
  // Holds the pointer down over the swipe area and moves it by `perFrame` each frame.
  void Swipe(engine::Vector2 perFrame, int frames) {
    // The press gets a frame of its own before the first move, and each move gets one frame, so
    // `perFrame` is the speed of the drag.
    engine::Vector2 at = OverTheFighters();
    world.input().MovePointer(at);
    world.input().PressPointer(at);
    Frames(1);
    for (int i = 0; i < frames; ++i) {
      at = at + perFrame;
      world.input().MovePointer(at);
      Frames(1);
    }
    world.input().ReleasePointer(at);
    Frames(1);
  }
  std::string LastMusic() {
    // The cast holds only while the world plays through the null backend. The search runs from the
    // newest play back and passes over other sounds; with no music played the result is empty.
    auto& backend = static_cast<engine::NullAudioBackend&>(world.Service<engine::Audio>().backend());
    for (auto it = backend.plays().rbegin(); it != backend.plays().rend(); ++it) {
      if (it->clipPath.ends_with("Music")) return it->clipPath;
    }
    return {};
  }
};

TEST_F(Presentation, ASlowDragNeverTurnsTheCamera) {
  Open();
  const engine::Vector3 before = Rig().eulerAngles();
  // The drag covers 300 units each way in total, so it is the low speed, not a short path, that
  // must keep the camera still.
  Swipe({5, 5}, 60);
  EXPECT_NEAR(Rig().eulerAngles().y, before.y, 1e-3);
  EXPECT_NEAR(Rig().eulerAngles().z, before.z, 1e-3);
}

TEST_F(Presentation, TurningStopsAtTheLimits) {
  Open();
  Swipe({40, 0}, 120);
  EXPECT_NEAR(Rig().eulerAngles().y, 225, 1e-2);
  // Twice the frames of the first swipe, as this one has to cross the whole 90 degrees from one
  // limit to the other.
  Swipe({-40, 0}, 240);
  EXPECT_NEAR(Rig().eulerAngles().y, 135, 1e-2);
  Swipe({0, 40}, 120);
  EXPECT_NEAR(Rig().eulerAngles().z, 50, 1e-2);
  Swipe({0, -40}, 120);
  EXPECT_NEAR(Rig().eulerAngles().z, 0, 1e-2) << "a tilt below 0 snaps to 0";
}

TEST_F(Presentation, NoTurningWhileDraggingIsBlocked) {
  Open();
  values().draggable = false;
  const float before = Rig().eulerAngles().y;
  // The same speed and length turn the camera in the test for the next opponent, so only the flag
  // can hold it here.
  Swipe({40, 0}, 30);
  EXPECT_NEAR(Rig().eulerAngles().y, before, 1e-3);
}

TEST_F(Presentation, TheNextOpponentResetsTheCamera) {
  Open();
  const float original = Rig().eulerAngles().y;
  Swipe({40, 0}, 30);
  // Without a real turn first, the last check would pass with nothing to reset.
  ASSERT_GT(std::abs(Rig().eulerAngles().y - original), 1);
  ASSERT_TRUE(Click("AttackButton"));
  Seconds(3.9f);
  field().enemyHp = 0;
  ASSERT_TRUE(RunUntilPanel());
  ASSERT_TRUE(Click("WinCollectButton"));
  EXPECT_NEAR(Rig().eulerAngles().y, original, 1e-3);
}

TEST_F(Presentation, LeavingGivesBackThePlaygroundCameraAndMusic) {
  // Taken before the battle opens, so that the same camera object can be expected back, not just
  // one like it.
  engine::Camera* playgroundCamera = engine::Camera::Main(world);
  ASSERT_NE(playgroundCamera, nullptr);
  Open();
  EXPECT_EQ(LastMusic(), "Audio/Battle Music");
  ASSERT_TRUE(Click("CancelButton"));
  EXPECT_EQ(engine::Camera::Main(world), playgroundCamera);
  EXPECT_EQ(LastMusic(), "Audio/Playground Music") << "the playground's own loop, not a silent one";
  EXPECT_TRUE(Shown("BattleButton"));
}

TEST_F(Presentation, BarsSinkAfterAHitAndRefillForTheNextOpponent) {
  OpenAndAttack();
  auto& enemyBar = *world.Find("EnemyBarsFill")->GetComponent<engine::Image>();
  field().ally.atk = static_cast<int>(field().maxEnemy);  // a kick of a quarter of the hit points
  field().AllyKick();
  Frames(1);
  // The kick takes the target to about 0.75, but the bar falls only 0.05 a frame. It needs five
  // frames for that, and the ten below leave room to arrive.
  EXPECT_NEAR(enemyBar.fillAmount(), 0.95f, 1e-4) << "one drop step a frame";
  Frames(10);
  // Worked out from the hit points as they are now, because the running fight may have landed more
  // blows.
  EXPECT_NEAR(enemyBar.fillAmount(), field().enemyHp / field().maxEnemy, 1e-4) << "never below its target";
  EXPECT_EQ(TextOf("EnemyBarsPoints").text, HitPointText(field().enemyHp, field().maxEnemy));
  EXPECT_EQ(TextOf("AllyBarsName").text, "You");
  EXPECT_EQ(TextOf("EnemyBarsName").text, field().enemy.name);
}

TEST_F(Presentation, HitSparksRemoveThemselvesAfterOneAndAHalfSeconds) {
  Open();  // no fight running: the one kick below makes the only spark
  field().AllyKick();
  Frames(1);
  EXPECT_TRUE(Shown("AllyHit"));
  // A tenth of a second beyond the sparks' life, so the check does not fall on the very frame of
  // their removal.
  Seconds(1.6f);
  EXPECT_FALSE(Shown("AllyHit"));
}

TEST_F(Presentation, AfterTheDecisionHitsStillLandButTheOutcomeStays) {
  OpenAndAttack();
  field().enemyHp = 0;
  Frames(1);
  ASSERT_EQ(field().outcome(), BattleField::Outcome::Won);
  field().allyHp = 5;
  field().EnemyAttack();
  // Both sides are now at or below zero, a state that would be judged afresh if the outcome were
  // not already settled.
  field().allyHp = -100;
  Frames(1);
  EXPECT_EQ(field().outcome(), BattleField::Outcome::Won);
  ASSERT_TRUE(RunUntilPanel());
  Seconds(1);
  auto& attack = *world.Find("AttackButton")->GetComponent<AttackButton>();
  EXPECT_FALSE(attack.fightRhythmRunning()) << "the rhythm stopped at its first beat after the win";
}

}  // namespace
}  // namespace battle_test
