/*
 * Optionally clears old flashes, then creates a flash at the button and particles at the effect
 * camera, skipping either one whose template or camera is not set.
 */
#include "game/progression/upgrade_effects.h"

#include "engine/core/world.h"

namespace {
constexpr float kEffectDistance = 0.5f;
}  // namespace

void UpgradeEffects::Show(engine::GameObject& button, bool clearOld, bool inFront) const {
  engine::World& world = button.world();
  if (clearOld) {
    // Clearing comes before creating, so the tag search cannot catch the new flash.
    for (engine::GameObject* old : world.FindGameObjectsWithTag("EffectUI")) world.Destroy(*old);
  }
  if (upgradeRawImage) {
    world.Instantiate(upgradeRawImage, button.transform().position(), engine::Quaternion::identity(), &button);
  }
  if (effect && effectCamera) {
    engine::Vector3 at = effectCamera->transform().position();
    // Along the world's forward axis, whichever way the camera looks.
    if (inFront) at = at + engine::Vector3::forward() * kEffectDistance;
    world.Instantiate(effect, at, engine::Quaternion::identity(), effectCamera.get());
  }
}
