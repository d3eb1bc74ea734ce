/*
 * Pointer presses and automatic presses both end in ScaleTo, which keeps a single scaling routine
 * alive through animation_. Update first checks whether an automatic press is due, then the mouse.
 * AutoPress plays the whole press as a routine, and OnDisable stops everything and puts the
 * resting scale back.
 */
#include "game/ui/button_scaler.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/boost_timers.h"
#include "game/core/game_values.h"
#include "game/core/instance_lookup.h"
#include "game/ui/auto_pressable.h"
#include "game/ui/effect_sound.h"

#include <algorithm>

namespace {
constexpr float kAutoReleaseSeconds = 0.2f;
}  // namespace

void ButtunScaler::Start() {
  originalScale = transform().localScale();
  started_ = true;
  button = gameObject().GetComponent<engine::Button>();
  rectTransform = gameObject().GetComponent<engine::RectTransform>();
  audio = gameObject().GetComponent<engine::AudioSource>();
  // Counting from here makes the first automatic press wait a full cooldown too.
  time = Now();
  if (isAuto && !gameObject().GetComponent<AutoPressable>()) {
    world().log().Write("ButtunScaler on " + gameObject().name() + " has nothing to press");
  }
}

void ButtunScaler::Update() {
  if (AutoPressDue()) {
    // Reset before the routine starts, so the next frame does not find the press still due.
    time = Now();
    StartCoroutine(AutoPress());
  }
  const engine::Input& input = world().input();
  if (input.GetMouseButtonDown() && rectTransform && button && button->interactable &&
      rectTransform->screenRect().Contains(input.mousePosition())) {
    PressAnimation();
  }
  // Checked even after a press: a tap shorter than a frame must not leave the button
  // shrunk until the next release.
  if (input.GetMouseButtonUp()) ReleaseAnimation();
}

void ButtunScaler::OnDisable() {
  StopAllCoroutines();
  // The routine this id named has just been stopped, so ScaleTo must not try to stop it again.
  animation_ = 0;
  // Before Start has run, originalScale is not yet the object's own scale and must not be applied.
  if (started_) transform().SetLocalScale(originalScale);
}

void ButtunScaler::PressAnimation() { ScaleTo(pressedScale); }

void ButtunScaler::ReleaseAnimation() { ScaleTo(originalScale); }

bool ButtunScaler::AutoPressDue() const {
  if (!isAuto || Now() - time <= cooldown) return false;
  const GameValues* values = GameValues::values.get();
  if (!values || !values->draggable) return false;
  const BoostTimers* boosts = FindInstance<BoostTimers>(world());
  return boosts && boosts->speedTimer > 0;
}

void ButtunScaler::ScaleTo(engine::Vector3 target) {
  if (animation_) StopCoroutine(animation_);
  // Starts from the current scale, so a release halfway through a press grows back without a jump.
  animation_ = StartCoroutine(Scale(transform().localScale(), target));
}

engine::Routine ButtunScaler::Scale(engine::Vector3 from, engine::Vector3 target) {
  const float startedAt = Now();
  while (true) {
    // With a duration of 0.1 s, 0.05 s gives 0.5, halfway between the scales. A duration of 0
    // gives 1 at once and avoids the division.
    const float fraction = scaleDuration > 0 ? std::clamp((Now() - startedAt) / scaleDuration, 0.0f, 1.0f) : 1.0f;
    if (fraction >= 1) break;
    transform().SetLocalScale(engine::Vector3::Lerp(from, target, fraction));
    co_await engine::NextFrame{};
  }
  transform().SetLocalScale(target);
}

engine::Routine ButtunScaler::AutoPress() {
  PressAnimation();
  PlayEffectSound(audio.get());
  if (auto* target = gameObject().GetComponent<AutoPressable>()) target->OnClick();
  co_await engine::WaitForSeconds{kAutoReleaseSeconds};
  ReleaseAnimation();
}

float ButtunScaler::Now() const { return static_cast<float>(world().clock().time()); }
