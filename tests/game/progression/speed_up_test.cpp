/*
 * Taps the speed-up button and checks that the next spawn comes closer. Each tap moves the start
 * times of the spawner and the progress bar back together, so the two stay in step, and swaps the
 * bar's sprite for a moment.
 */
#include <gtest/gtest.h>

#include "game/progression/speed_up.h"
#include "progression_scene.h"

namespace {

using playground_test::kStep;
using progression_test::ProgressionScene;

struct SpeedUpScene : ProgressionScene {
  SpeedUpScene() {
    OpenWithAds();
    engine::GameObject& object = world.CreateObject("SpeedUp", canvas);
    object.AddComponent<engine::RectTransform>();
    speedUp = &object.AddComponent<SpeedUp>();
    speedUp->progressBar = bar;
    speedUp->spawner = spawner;
    speedUp->effects.upgradeRawImage = playground_test::Named("Flash");
    world.Step(kStep);
  }
  SpeedUp* speedUp = nullptr;
};

TEST(SpeedUp, EachTapBringsTheNextSpawnHalfASecondCloserAndFlashesTheBar) {
  SpeedUpScene scene;
  const float spawnedAt = scene.spawner->previousTime;
  const float barStart = scene.bar->time;
  scene.speedUp->OnClick();
  scene.speedUp->OnClick();
  // Two taps of half a second move the last spawn one second into the past.
  EXPECT_FLOAT_EQ(scene.spawner->previousTime, spawnedAt - 2 * SpeedUp::kSecondsPerTap);
  EXPECT_FLOAT_EQ(scene.bar->time, barStart - 2 * SpeedUp::kSecondsPerTap);
  EXPECT_EQ(scene.bar->image->sprite, scene.bar->sprite2);
  EXPECT_EQ(scene.CountNamed("Flash"), 2);
  // The flash has to be over within 0.2 s.
  scene.RunSeconds(0.2f);
  EXPECT_EQ(scene.bar->image->sprite, scene.bar->sprite1);
}

TEST(SpeedUp, TappingFastEnoughSpawnsBeforeTheIntervalHasPassed) {
  SpeedUpScene scene;
  const size_t before = scene.spawner->occupiedPositions.size();
  const float interval = scene.spawner->speed;
  // Every tap takes half a second off; twelve taps over a second take six off.
  for (int i = 0; i < 12; ++i) {
    scene.speedUp->OnClick();
    scene.Run(5);
  }
  // The clock is still short of a full interval, so the extra monster can only come from the taps.
  EXPECT_LT(scene.world.clock().time(), interval);
  EXPECT_EQ(scene.spawner->occupiedPositions.size(), before + 1);
}

}  // namespace
