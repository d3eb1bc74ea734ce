#include "content/playground_hud.h"

#include "content/audio_clips.h"
#include "content/level_up_hud.h"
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
#include "game/ui/self_destroy.h"

namespace content {

namespace {

constexpr float kFloatingTextSeconds = 1.5f;

// The rising amount a reward display shows.
engine::ObjectTemplate FloatingRewardText() {
  return {[](engine::World& world) -> engine::GameObject& {
    engine::GameObject& holder = world.CreateObject("FloatingReward");
    AddText(world, holder, "Amount", {{0.5f, 0.5f}, {0, 0}, {700, 120}}, "", font::kTitle, kGoldText);
    holder.AddComponent<engine::RectTransform>().sizeDelta = {700, 120};
    holder.AddComponent<SelfDestroy>(kFloatingTextSeconds);
    return holder;
  }};
}

void BuildGoldCounter(engine::World& world, engine::GameObject& canvas) {
  auto& panel = AddImage(world, canvas, "GoldPanel", {{0, 1}, {200, spacing::kTopBarY}, {360, 130}}, kPanel);
  auto& label = AddText(world, panel.gameObject(), "GoldLabel", {{0.5f, 0.5f}, {0, 0}, {340, 120}}, "0", font::kHeading,
                        kGoldText);
  label.gameObject().AddComponent<Gold>();
}

ProgressBar& BuildSpawnBar(engine::World& world, engine::GameObject& canvas, MonsterSpawner& spawner) {
  auto& back = AddImage(world, canvas, "SpawnBarBack", {{0.5f, 0}, {-120, spacing::kSpawnRowY}, {700, 56}}, kBarBack);
  auto& fill = AddImage(world, back.gameObject(), "SpawnBar", {{0.5f, 0.5f}, {0, 0}, {680, 40}}, kBarFill);
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.SetFillAmount(0);
  auto& bar = fill.gameObject().AddComponent<ProgressBar>();
  bar.spawner = &spawner;
  bar.subject = &spawner;
  return bar;
}

NewReward& BuildRewardDisplay(engine::World& world, engine::GameObject& canvas) {
  engine::GameObject& display = AddRect(world, canvas, "RewardDisplay", {{0.5f, 0.5f}, {0, 420}, {700, 120}});
  auto& sound = display.AddComponent<engine::AudioSource>();
  sound.SetClip(world.Service<engine::AudioClips>().Load(kRewardClip));
  sound.SetPlayOnAwake(false);
  auto& reward = display.AddComponent<NewReward>();
  reward.floatingText = FloatingRewardText();
  return reward;
}

}  // namespace

engine::GameObject& BuildPlaygroundHud(engine::World& world, GameValues& values, MonsterSpawner& spawner) {
  engine::GameObject& canvas = AddCanvas(world, "PlaygroundUI", layer::kScreen);
  values.playgroundUI = &canvas;
  BuildGoldCounter(world, canvas);
  ProgressBar& spawnBar = BuildSpawnBar(world, canvas, spawner);
  BuildSpeedButton(world, canvas, spawner, spawnBar);
  return canvas;
}

void BuildRewardsAndLevelUp(engine::World& world, engine::GameObject& canvas) {
  BuildLevelUp(world, canvas, BuildRewardDisplay(world, canvas));
}

}  // namespace content
