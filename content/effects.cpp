#include "content/effects.h"

#include "engine/render/figure.h"
#include "engine/core/world.h"
#include "game/ui/particle_effect.h"
#include "game/ui/self_destroy.h"

namespace content {

engine::ObjectTemplate BurstEffect(const char* name, engine::Color color, float size, float seconds) {
  return {[=](engine::World& world) -> engine::GameObject& {
    engine::GameObject& effect = world.CreateObject(name);
    auto& figure = effect.AddComponent<engine::Figure>();
    figure.shape = engine::FigureShape::Sphere;
    figure.color = color;
    figure.size = {size, size, size};
    figure.offset = {0, size / 2, 0};
    effect.AddComponent<SelfDestroy>(seconds);
    effect.AddComponent<ParticleEffect>();
    return effect;
  }};
}

engine::ObjectTemplate MergeEffect() { return BurstEffect("VFX Merge", {1.0f, 0.9f, 0.3f, 0.55f}, 1.6f, 0.45f); }
engine::ObjectTemplate SmokeEffect() { return BurstEffect("VFX Smoke", {0.8f, 0.8f, 0.85f, 0.5f}, 0.9f, 0.35f); }
engine::ObjectTemplate UpgradeEffect() { return BurstEffect("VFX Upgrade", {0.4f, 0.9f, 1.0f, 0.5f}, 1.4f, 0.5f); }
engine::ObjectTemplate SpawnEffect() { return BurstEffect("VFX Spawn", {1.0f, 1.0f, 1.0f, 0.45f}, 1.2f, 0.3f); }

}  // namespace content
