/*
 * Start collects the texts and graphics with their original colours, and Update ages, moves and
 * finally fades them. Fading multiplies the recorded alpha, not the current one, so the steps do
 * not compound and half-transparent parts keep their proportion.
 */
#include "game/ui/rising_text.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/motion_preference.h"

void RisingText::Start() {
  rect_ = gameObject().GetComponent<engine::RectTransform>();
  for (engine::TextMesh* text : gameObject().GetComponentsInChildren<engine::TextMesh>(true)) {
    worldTexts_.push_back({text, text->color});
  }
  for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
    interfaceGraphics_.push_back({graphic, graphic->color});
  }
  still_ = world().Service<engine::MotionPreference>().reduced;
}

void RisingText::Update() {
  const float dt = world().clock().deltaTime();
  age_ += dt;
  // Checked before the fade, so a fadeSeconds of 0 removes the object here and is never divided
  // by.
  if (age_ >= readableSeconds + fadeSeconds) {
    world().Destroy(gameObject());
    return;
  }
  if (!still_) {
    if (engine::RectTransform* rect = rect_.get()) {
      rect->anchoredPosition.y += riseSpeed * dt;
    } else {
      transform().Translate({0, riseSpeed * dt, 0});
    }
  }
  // With the defaults, an age of 1.15 s gives a strength of about 0.5.
  if (age_ > readableSeconds) Fade(1 - (age_ - readableSeconds) / fadeSeconds);
}

void RisingText::OnDisable() { world().Destroy(gameObject()); }

void RisingText::Fade(float strength) {
  const float share = std::clamp(strength, 0.0f, 1.0f);
  for (const auto& faded : worldTexts_) {
    if (engine::TextMesh* text = faded.label.get()) text->color.a = faded.color.a * share;
  }
  for (const auto& faded : interfaceGraphics_) {
    if (engine::Graphic* graphic = faded.label.get()) graphic->color.a = faded.color.a * share;
  }
}
