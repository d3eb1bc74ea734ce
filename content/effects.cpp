#include "content/effects.h"

#include <cmath>
#include <numbers>

#include "engine/core/world.h"
#include "engine/render/figure.h"
#include "engine/render/layers.h"
#include "game/core/playground_names.h"
#include "game/ui/particle_effect.h"
#include "game/ui/self_destroy.h"
#include "game/ui/spin.h"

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
engine::ObjectTemplate UpgradeSparks() {
  return {[](engine::World& world) -> engine::GameObject& {
    constexpr float kAhead = 2;
    constexpr int kSparks = 8;
    constexpr float kSparkRing = 0.55f;
    engine::GameObject& effect = world.CreateObject("VFX UpgradeSparks");
    effect.SetLayer(engine::Layers::NameToLayer(playground_names::kCanvasCamLayer));
    auto& glow = effect.AddComponent<engine::Figure>();
    glow.shape = engine::FigureShape::Sphere;
    glow.color = {0.4f, 0.9f, 1.0f, 0.5f};
    glow.size = {0.9f, 0.9f, 0.9f};
    glow.offset = {0, 0, kAhead};
    for (int i = 0; i < kSparks; ++i) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSparks;
      auto& spark = effect.AddComponent<engine::Figure>();
      spark.shape = engine::FigureShape::Sphere;
      spark.color = {1.0f, 0.95f, 0.5f, 0.9f};
      spark.size = {0.24f, 0.24f, 0.24f};
      spark.offset = {std::cos(angle) * kSparkRing, std::sin(angle) * kSparkRing, kAhead};
    }
    effect.AddComponent<Spin>().speed = 240;
    effect.AddComponent<SelfDestroy>(0.6f);
    effect.AddComponent<ParticleEffect>();
    return effect;
  }};
}

engine::ObjectTemplate SpawnEffect() { return BurstEffect("VFX Spawn", {1.0f, 1.0f, 1.0f, 0.45f}, 1.2f, 0.3f); }

}  // namespace content
