/*
 * Assembles the playground canvas with its gold counter, spawn bar and speed button, and later
 * adds the reward display for the level-up part. The second entry point takes the canvas that the
 * first returned and searches it for the gold label, the place the reward coins fly to, so the two
 * run in that order.
 */
#include "content/playground_hud.h"

#include "content/audio_clips.h"
#include "content/level_up_hud.h"
#include "content/reward_feedback.h"
#include "content/upgrade_bar.h"
#include "content/widget_kit.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/core/game_values.h"
#include "game/core/hud_labels.h"
#include "game/core/new_reward.h"
#include "game/playground/monster_spawner.h"
#include "game/playground/progress_bar.h"

namespace content {

namespace {

// The counter's label is created under this name and looked up by it later, so both uses must
// agree.
constexpr const char* kGoldLabel = "GoldLabel";
// Over the field, below the top bar's notices: nothing hides the amount there.
const engine::Vector2 kRewardDisplayAt{0, 150};  // from the screen's centre

void BuildGoldCounter(engine::World& world, engine::GameObject& canvas) {
  auto& panel = AddImage(world, canvas, "GoldPanel", {{0, 1}, {200, spacing::kTopBarY}, {360, 130}}, kPanel);
  auto& label = AddText(world, panel.gameObject(), kGoldLabel, {{0.5f, 0.5f}, {0, 0}, {340, 120}}, "0", font::kHeading,
                        kGoldText);
  label.gameObject().AddComponent<Gold>();
}

ProgressBar& BuildSpawnBar(engine::World& world, engine::GameObject& canvas, MonsterSpawner& spawner) {
  auto& back = AddImage(world, canvas, "SpawnBarBack", {{0.5f, 0}, {-120, spacing::kSpawnRowY}, {700, 56}}, kBarBack);
  auto& fill = AddImage(world, back.gameObject(), "SpawnBar", {{0.5f, 0.5f}, {0, 0}, {680, 40}}, kBarFill);
  fill.fillMethod = engine::FillMethod::Horizontal;
  // The horizontal fill starts at zero, so the bar is empty until something raises the amount.
  fill.SetFillAmount(0);
  auto& bar = fill.gameObject().AddComponent<ProgressBar>();
  bar.spawner = &spawner;
  bar.subject = &spawner;
  return bar;
}

NewReward& BuildRewardDisplay(engine::World& world, engine::GameObject& canvas) {
  engine::GameObject& display = AddRect(world, canvas, "RewardDisplay", {{0.5f, 0.5f}, kRewardDisplayAt, {700, 120}});
  auto& sound = display.AddComponent<engine::AudioSource>();
  sound.SetClip(world.Service<engine::AudioClips>().Load(kRewardClip));
  // Loaded now but not played on waking, or the reward sound would be heard without a reward.
  sound.SetPlayOnAwake(false);
  auto& reward = display.AddComponent<NewReward>();
  reward.floatingText = FloatingRewardText();
  // The gold counter is built with the canvas, before the display; the canvas may be
  // hidden while the scene loads.
  engine::RectTransform* counter = nullptr;
  // The first match wins: once the pointer is set, later objects of the same name are passed over.
  canvas.ForEachInSubtree([&counter](engine::GameObject& object) {
    if (!counter && object.name() == kGoldLabel) counter = object.GetComponent<engine::RectTransform>();
  });
  // With no label found the display is still returned, just without a coins template.
  if (counter) reward.coins = RewardCoins(kRewardDisplayAt, *counter);
  return reward;
}

}  // namespace

engine::GameObject& BuildPlaygroundHud(engine::World& world, GameValues& values, MonsterSpawner& spawner) {
  engine::GameObject& canvas = AddCanvas(world, "PlaygroundUI", layer::kScreen);
  values.playgroundUI = &canvas;
  BuildGoldCounter(world, canvas);
  ProgressBar& spawnBar = BuildSpawnBar(world, canvas, spawner);
  // Takes the bar as well as the spawner, so the bar has to exist by now.
  BuildSpeedButton(world, canvas, spawner, spawnBar);
  return canvas;
}

void BuildRewardsAndLevelUp(engine::World& world, engine::GameObject& canvas) {
  BuildLevelUp(world, canvas, BuildRewardDisplay(world, canvas));
}

}  // namespace content
