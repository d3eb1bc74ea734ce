#include "content/playground_hud.h"

#include "content/audio_clips.h"
#include "content/interface_builder.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/core/world.h"
#include "game/core/game_values.h"
#include "game/core/hud_labels.h"
#include "game/core/new_reward.h"
#include "game/playground/monster_spawner.h"
#include "game/playground/progress_bar.h"
#include "game/ui/self_destroy.h"

namespace content {

namespace {

constexpr engine::Color kPanel{0.08f, 0.09f, 0.14f, 0.72f};
constexpr engine::Color kGoldText{1.0f, 0.86f, 0.3f, 1};
constexpr engine::Color kBarBack{0.1f, 0.1f, 0.16f, 0.85f};
constexpr engine::Color kBarFill{0.35f, 0.82f, 1.0f, 1};
constexpr float kFloatingTextSeconds = 1.5f;

// The rising amount a reward display shows.
engine::ObjectTemplate FloatingRewardText() {
  return {[](engine::World& world) -> engine::GameObject& {
    engine::GameObject& holder = world.CreateObject("FloatingReward");
    AddText(world, holder, "Amount", {{0.5f, 0.5f}, {0, 0}, {700, 120}}, "", 84, kGoldText);
    holder.AddComponent<engine::RectTransform>().sizeDelta = {700, 120};
    holder.AddComponent<SelfDestroy>(kFloatingTextSeconds);
    return holder;
  }};
}

void BuildGoldCounter(engine::World& world, engine::GameObject& canvas) {
  auto& panel = AddImage(world, canvas, "GoldPanel", {{0.5f, 1}, {0, -90}, {560, 120}}, kPanel);
  auto& label = AddText(world, panel.gameObject(), "GoldLabel", {{0.5f, 0.5f}, {0, 0}, {520, 110}}, "0", 72,
                        kGoldText);
  label.gameObject().AddComponent<Gold>();
}

void BuildSpawnBar(engine::World& world, engine::GameObject& canvas, MonsterSpawner& spawner) {
  auto& back = AddImage(world, canvas, "SpawnBarBack", {{0.5f, 0}, {0, 300}, {760, 56}}, kBarBack);
  auto& fill = AddImage(world, back.gameObject(), "SpawnBar", {{0.5f, 0.5f}, {0, 0}, {740, 40}}, kBarFill);
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.SetFillAmount(0);
  auto& bar = fill.gameObject().AddComponent<ProgressBar>();
  bar.spawner = &spawner;
  bar.subject = &spawner;
}

void BuildRewardDisplay(engine::World& world, engine::GameObject& canvas) {
  engine::GameObject& display = AddRect(world, canvas, "RewardDisplay", {{0.5f, 0.5f}, {0, 420}, {700, 120}});
  auto& sound = display.AddComponent<engine::AudioSource>();
  sound.SetClip(world.Service<engine::AudioClips>().Load(kRewardClip));
  sound.SetPlayOnAwake(false);
  display.AddComponent<NewReward>().floatingText = FloatingRewardText();
}

}  // namespace

void BuildPlaygroundHud(engine::World& world, GameValues& values, MonsterSpawner& spawner) {
  engine::GameObject& canvas = AddCanvas(world, "PlaygroundUI", 0);
  values.playgroundUI = &canvas;
  BuildGoldCounter(world, canvas);
  BuildSpawnBar(world, canvas, spawner);
  BuildRewardDisplay(world, canvas);
}

}  // namespace content
