/*
 * Builds recipes for short-lived visual effects and the settings of the merge feedback. Calling a
 * function here creates no object: the templates hold lambdas, and each run of one makes a fresh
 * object in the world it is given. The plain effects share one sphere recipe with a timed removal,
 * while the merge and upgrade sparks put several figures on one object and add a ParticleBurst
 * about the centre of their ring.
 */
#include "content/effects.h"

#include <cmath>
#include <numbers>

#include "content/style_table.h"
#include "engine/core/world.h"
#include "engine/render/figure.h"
#include "engine/render/layers.h"
#include "engine/render/text_mesh.h"
#include "game/core/playground_names.h"
#include "game/ui/particle_burst.h"
#include "game/ui/particle_effect.h"
#include "game/ui/rising_text.h"
#include "game/ui/self_destroy.h"
#include "game/ui/spin.h"

namespace content {

// The lambda copies its arguments, but name is only a pointer, so its characters must outlive the
// template; the callers here pass string literals.
engine::ObjectTemplate BurstEffect(const char* name, engine::Color color, float size, float seconds) {
  return {[=](engine::World& world) -> engine::GameObject& {
    engine::GameObject& effect = world.CreateObject(name);
    auto& figure = effect.AddComponent<engine::Figure>();
    figure.shape = engine::FigureShape::Sphere;
    figure.color = color;
    figure.size = {size, size, size};
    // Half the size upwards puts the sphere's bottom at the object's position: a size of 0.9 is
    // centred at 0.45 and spans 0 to 0.9.
    figure.offset = {0, size / 2, 0};
    effect.AddComponent<SelfDestroy>(seconds);
    effect.AddComponent<ParticleEffect>();
    return effect;
  }};
}

engine::ObjectTemplate MergeEffect() {
  return {[](engine::World& world) -> engine::GameObject& {
    constexpr int kSparks = 12;
    constexpr float kHeart = 0.5f;  // the middle of a monster's body, above its feet
    constexpr float kSparkRing = 0.3f;
    engine::GameObject& effect = world.CreateObject("VFX Merge");
    auto& flash = effect.AddComponent<engine::Figure>();
    flash.shape = engine::FigureShape::Sphere;
    flash.color = kMergeFlash;
    flash.size = {1.5f, 1.5f, 1.5f};
    flash.offset = {0, kHeart, 0};
    // Round the body, every other spark a little higher: they fly out and up.
    for (int i = 0; i < kSparks; ++i) {
      // Twelve sparks stand 30 degrees apart; spark 3 is at 90 degrees, so its x is 0 and its z
      // 0.3. The float factors come first, so the division is not a whole-number one.
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSparks;
      auto& spark = effect.AddComponent<engine::Figure>();
      spark.shape = engine::FigureShape::Sphere;
      spark.color = i % 3 == 0 ? kSparkWhite : kMergeSpark;
      spark.size = {0.2f, 0.2f, 0.2f};
      spark.offset = {std::cos(angle) * kSparkRing, kHeart + (i % 2 == 0 ? 0.1f : 0.3f), std::sin(angle) * kSparkRing};
    }
    auto& burst = effect.AddComponent<ParticleBurst>();
    burst.seconds = 0.5f;
    burst.distance = 1.3f;
    // Level with the flash and below the sparks at 0.6 and 0.8, so a line from here to a spark
    // points upwards as well as outwards.
    burst.center = {0, kHeart, 0};
    effect.AddComponent<ParticleEffect>();
    return effect;
  }};
}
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
      // This ring stands upright in x and y, where the merge ring lies flat in x and z.
      spark.offset = {std::cos(angle) * kSparkRing, std::sin(angle) * kSparkRing, kAhead};
    }
    effect.AddComponent<Spin>().speed = 240;
    auto& burst = effect.AddComponent<ParticleBurst>();
    burst.seconds = 0.6f;
    burst.distance = 0.25f;
    // The centre shares the sparks' depth, so outwards from it stays in the plane of the ring.
    burst.center = {0, 0, kAhead};
    effect.AddComponent<ParticleEffect>();
    return effect;
  }};
}

MergeFeedback FieldMergeFeedback() {
  MergeFeedback feedback;
  feedback.bonusText = {[](engine::World& world) -> engine::GameObject& {
    engine::GameObject& shown = world.CreateObject("MergeBonus");
    auto& text = shown.AddComponent<engine::TextMesh>();
    text.color = kGoldText;
    // Half again the size of the income texts: the bonus is the bigger news.
    text.characterSize = 0.6f;
    auto& rising = shown.AddComponent<RisingText>();
    rising.riseSpeed = 0.8f;
    rising.readableSeconds = 1.1f;
    rising.fadeSeconds = 0.3f;
    return shown;
  }};
  // Half a semitone a level: level 2 sounds low, level 30 more than an octave higher,
  // and each merge up the ladder a little brighter than the last.
  feedback.levelTwoPitch = 0.8f;
  // Level 30 is 28 levels above level 2, which makes 14 semitones: a pitch of 0.8 * 2^(14/12),
  // about 1.8.
  feedback.semitonesPerLevel = 0.5f;
  return feedback;
}

engine::ObjectTemplate SpawnEffect() { return BurstEffect("VFX Spawn", {1.0f, 1.0f, 1.0f, 0.45f}, 1.2f, 0.3f); }

}  // namespace content
