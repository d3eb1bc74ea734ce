#include "content/upgrade_bar.h"

#include <string>

#include "content/audio_clips.h"
#include "content/button_looks.h"
#include "content/hud_palette.h"
#include "content/interface_builder.h"
#include "content/progression_tuning.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/progression/speed_up.h"
#include "game/progression/upgrade_button.h"
#include "game/ui/button_scaler.h"
#include "game/ui/self_destroy.h"

namespace content {

namespace {

constexpr float kFlashSeconds = 0.35f;
const engine::Vector2 kUpgradeSize{330, 190};
constexpr float kUpgradeRowY = 240;  // just above the banner strip (140 units high)
constexpr float kUpgradeSpacing = 350;

// The white flash laid over a button that just gained a level.
engine::ObjectTemplate UpgradeFlash(engine::Vector2 size) {
  return {[size](engine::World& world) -> engine::GameObject& {
    engine::GameObject& flash = world.CreateObject("UpgradeFlash");
    flash.SetTag("EffectUI");
    auto& rect = flash.AddComponent<engine::RectTransform>();
    rect.sizeDelta = size;
    auto& image = flash.AddComponent<engine::Image>();
    image.color = kFlash;
    image.raycastTarget = false;
    flash.AddComponent<SelfDestroy>(kFlashSeconds);
    return flash;
  }};
}

engine::GameObject& AddButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                              const Placement& placement, engine::Color color) {
  auto& image = AddImage(world, parent, name, placement, color);
  engine::GameObject& object = image.gameObject();
  object.AddComponent<engine::Button>();
  object.AddComponent<LockedLook>();
  AddClickSound(world, object);
  return object;
}

// Children by index: 0 price, 1 level, 2 arrow, 3 video icon; the component reads them.
template <class Upgrade>
Upgrade& AddUpgradeButton(engine::World& world, engine::GameObject& canvas, const char* name,
                          float x) {
  engine::GameObject& object =
      AddButton(world, canvas, name, {{0.5f, 0}, {x, kUpgradeRowY}, kUpgradeSize}, kUpgradeButton);
  AddText(world, object, "Price", {{0.5f, 0.5f}, {0, 28}, {310, 90}}, "", 60, kGoldText);
  AddText(world, object, "Info", {{0.5f, 0.5f}, {0, -55}, {320, 60}}, "", 38);
  AddText(world, object, "Arrow", {{1, 1}, {-34, -34}, {60, 60}}, "\u25B2", 44, kArrowText);
  auto& ads = AddImage(world, object, "Ads", {{0.5f, 0.5f}, {0, 28}, {250, 88}}, kVideoBadge);
  ads.raycastTarget = false;
  AddText(world, ads.gameObject(), "AdsLabel", {{0.5f, 0.5f}, {0, 0}, {240, 80}}, "\u25B6 Video", 46);
  auto& upgrade = object.AddComponent<Upgrade>();
  upgrade.disableTime = kProgressionTuning.disableTime;
  upgrade.effects.upgradeRawImage = UpgradeFlash(kUpgradeSize);
  return upgrade;
}

}  // namespace

void BuildUpgradeBar(engine::World& world, engine::GameObject& canvas) {
  AddUpgradeButton<SpeedUpgrade>(world, canvas, "SpeedUpgrade", -kUpgradeSpacing);
  auto& monster = AddUpgradeButton<MonsterUpgrade>(world, canvas, "MonsterUpgrade", 0);
  monster.mergeSucess = world.Service<engine::AudioClips>().Load(kMergeSuccessClip);
  AddUpgradeButton<IncomeUpgrade>(world, canvas, "IncomeUpgrade", kUpgradeSpacing);
}

void BuildSpeedButton(engine::World& world, engine::GameObject& canvas, MonsterSpawner& spawner,
                      ProgressBar& bar) {
  const engine::Vector2 size{210, 130};
  engine::GameObject& object =
      AddButton(world, canvas, "SpeedUp", {{0.5f, 0}, {390, kSpawnRowY}, size}, kSpeedButton);
  AddText(world, object, "Label", {{0.5f, 0.5f}, {0, 0}, {200, 120}}, "\u00BB Fast", 50);
  auto& speedUp = object.AddComponent<SpeedUp>();
  speedUp.progressBar = &bar;
  speedUp.spawner = &spawner;
  speedUp.effects.upgradeRawImage = UpgradeFlash(size);
  AddClickSound(world, object);
  // During the speed boost the scaler presses the button by itself (SpeedUp is its
  // AutoPressable).
  auto& scaler = object.AddComponent<ButtunScaler>();
  scaler.isAuto = true;
  scaler.cooldown = kProgressionTuning.speedBoostCooldown;
}

}  // namespace content
