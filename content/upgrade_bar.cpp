#include "content/upgrade_bar.h"

#include <string>

#include "content/audio_clips.h"
#include "content/button_looks.h"
#include "content/effects.h"
#include "content/progression_tuning.h"
#include "content/widget_kit.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "game/core/playground_names.h"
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
constexpr int kSpeedButtonSlot = 3;  // after the three upgrade buttons
// Texture numbers 10 to 13; the reveal's model view is 1 and the collection's from 99.
constexpr int kFirstParticleTexture = 10;
const engine::Vector3 kParticleStage{0, -300, 0};
constexpr float kParticleStageSpacing = 20;
constexpr float kParticleFieldOfView = 40;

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

// The particles of an upgrade are drawn by a camera of their own, far below the field,
// into a view laid over the control: they show on the control whichever camera shows the
// world. Slot by slot, each control has its own camera, stage and texture.
void GiveParticles(engine::World& world, engine::GameObject& control, engine::Vector2 size, int slot,
                   UpgradeEffects& effects) {
  const engine::RenderTexture texture{kFirstParticleTexture + slot, static_cast<int>(size.x), static_cast<int>(size.y)};
  AddRect(world, control, "UpgradeParticlesView", {{0.5f, 0.5f}, {0, 0}, size})
      .AddComponent<engine::RawImage>()
      .texture = texture;
  engine::GameObject& lens = world.CreateObject(control.name() + "ParticlesCamera");
  lens.transform().SetPosition(kParticleStage +
                               engine::Vector3{kParticleStageSpacing * static_cast<float>(slot), 0, 0});
  auto& camera = lens.AddComponent<engine::Camera>();
  camera.fieldOfView = kParticleFieldOfView;
  camera.targetTexture = texture;
  camera.cullingMask = engine::LayerMask::GetMask({playground_names::kCanvasCamLayer});
  effects.effectCamera = &lens;
  effects.effect = UpgradeSparks();
}

// A kit button that greys while it cannot be bought.
engine::GameObject& AddUpgradeFace(engine::World& world, engine::GameObject& parent, ButtonSpec spec) {
  engine::Button& button = AddButton(world, parent, std::move(spec));
  button.gameObject().AddComponent<LockedLook>();
  return button.gameObject();
}

// Children by index: 0 price, 1 level, 2 arrow, 3 video icon; the component reads them.
template <class Upgrade>
Upgrade& AddUpgradeButton(engine::World& world, engine::GameObject& canvas, const char* name, float x, int slot) {
  engine::GameObject& object = AddUpgradeFace(world, canvas,
                                              {.name = name,
                                               .placement = {{0.5f, 0}, {x, kUpgradeRowY}, kUpgradeSize},
                                               .look = Look(kUpgradeButton, font::kButton, kGoldText),
                                               .labelName = "Price"});
  auto& priceRect = *object.GetChild(0)->GetComponent<engine::RectTransform>();
  priceRect.anchoredPosition = {0, 28};
  priceRect.sizeDelta = {230, 90};  // clear of the arrow in the corner
  AddText(world, object, "Info", {{0.5f, 0.5f}, {0, -55}, {320, 60}}, "", font::kCaption);
  AddText(world, object, "Arrow", {{1, 1}, {-26, -26}, {44, 44}}, "\u25B2", font::kCaption, kArrowText);
  // The video look: the icon in the price's place, the price it saves small below.
  auto& ads = AddImage(world, object, "Ads", {{0.5f, 0.5f}, {0, 30}, {290, 110}}, kVideoButton);
  ads.raycastTarget = false;
  AddText(world, ads.gameObject(), "AdsLabel", {{0.5f, 0.5f}, {0, 24}, {280, 56}}, "\u25B6 Video", font::kCaption);
  AddText(world, ads.gameObject(), "AdsPrice", {{0.5f, 0.5f}, {0, -27}, {280, 46}}, "", font::kSmall, kText);
  auto& upgrade = object.AddComponent<Upgrade>();
  upgrade.disableTime = kProgressionTuning.disableTime;
  upgrade.effects.upgradeRawImage = UpgradeFlash(kUpgradeSize);
  GiveParticles(world, object, kUpgradeSize, slot, upgrade.effects);
  return upgrade;
}

}  // namespace

void BuildUpgradeBar(engine::World& world, engine::GameObject& canvas) {
  AddUpgradeButton<SpeedUpgrade>(world, canvas, "SpeedUpgrade", -kUpgradeSpacing, 0);
  auto& monster = AddUpgradeButton<MonsterUpgrade>(world, canvas, "MonsterUpgrade", 0, 1);
  monster.mergeSucess = world.Service<engine::AudioClips>().Load(kMergeSuccessClip);
  AddUpgradeButton<IncomeUpgrade>(world, canvas, "IncomeUpgrade", kUpgradeSpacing, 2);
}

void BuildSpeedButton(engine::World& world, engine::GameObject& canvas, MonsterSpawner& spawner, ProgressBar& bar) {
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
  GiveParticles(world, object, size, kSpeedButtonSlot, speedUp.effects);
  // During the speed boost the scaler presses the button by itself (SpeedUp is its
  // AutoPressable).
  auto& scaler = *object.GetComponent<ButtunScaler>();
  scaler.isAuto = true;
  scaler.cooldown = kProgressionTuning.speedBoostCooldown;
}

}  // namespace content
