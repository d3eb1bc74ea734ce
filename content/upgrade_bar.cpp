#include "content/upgrade_bar.h"

#include <string>

#include "content/audio_clips.h"
#include "content/button_looks.h"
#include "content/widget_kit.h"
#include "content/progression_tuning.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/progression/speed_up.h"
#include "game/progression/upgrade_button.h"
#include "game/ui/buttun_scaler.h"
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

// A kit button that greys while it cannot be bought.
engine::GameObject& AddUpgradeFace(engine::World& world, engine::GameObject& parent, ButtonSpec spec) {
  engine::Button& button = AddButton(world, parent, std::move(spec));
  button.gameObject().AddComponent<LockedLook>();
  return button.gameObject();
}

// Children by index: 0 price, 1 level, 2 arrow, 3 video icon; the component reads them.
template <class Upgrade>
Upgrade& AddUpgradeButton(engine::World& world, engine::GameObject& canvas, const char* name,
                          float x) {
  engine::GameObject& object = AddUpgradeFace(world, canvas,
                                              {.name = name,
                                               .placement = {{0.5f, 0}, {x, kUpgradeRowY}, kUpgradeSize},
                                               .look = Look(kUpgradeButton, font::kButton, kGoldText),
                                               .labelName = "Price"});
  auto& priceRect = *object.GetChild(0)->GetComponent<engine::RectTransform>();
  priceRect.anchoredPosition = {0, 28};
  priceRect.sizeDelta = {310, 90};
  AddText(world, object, "Info", {{0.5f, 0.5f}, {0, -55}, {320, 60}}, "", font::kCaption);
  AddText(world, object, "Arrow", {{1, 1}, {-34, -34}, {60, 60}}, "\u25B2", font::kBody, kArrowText);
  auto& ads = AddImage(world, object, "Ads", {{0.5f, 0.5f}, {0, 28}, {250, 88}}, kVideoButton);
  ads.raycastTarget = false;
  AddText(world, ads.gameObject(), "AdsLabel", {{0.5f, 0.5f}, {0, 0}, {240, 80}}, "\u25B6 Video", font::kBody);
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
  engine::GameObject& object = AddUpgradeFace(world, canvas,
                                              {.name = "SpeedUp",
                                               .placement = {{0.5f, 0}, {390, spacing::kSpawnRowY}, size},
                                               .label = "\u00BB Fast",
                                               .look = Look(kAccentButton, font::kBody)});
  auto& speedUp = object.AddComponent<SpeedUp>();
  speedUp.progressBar = &bar;
  speedUp.spawner = &spawner;
  speedUp.effects.upgradeRawImage = UpgradeFlash(size);
  AddClickSound(world, object);
  // During the speed boost the scaler presses the button by itself (SpeedUp is its
  // AutoPressable).
  auto& scaler = *object.GetComponent<ButtunScaler>();
  scaler.isAuto = true;
  scaler.cooldown = kProgressionTuning.speedBoostCooldown;
}

}  // namespace content
