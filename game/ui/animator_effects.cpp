#include "game/ui/animator_effects.h"

#include "engine/core/game_object.h"

namespace {
constexpr const char* kDefaultState = "Default State";
}  // namespace

void DelayAnimation::Awake() { animator = gameObject().GetComponent<engine::Animator>(); }

void DelayAnimation::OnEnable() {
  // A countdown left over from an earlier enabling would switch the animator on early.
  StopAllCoroutines();
  StartCoroutine(HoldBack());
}

engine::Routine DelayAnimation::HoldBack() {
  co_await engine::NextFrame{};
  if (animator) animator->SetEnabled(false);
  co_await engine::WaitForSeconds{time};
  if (animator) animator->SetEnabled(true);
}

void UIResetAnim::OnEnable() {
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(kDefaultState);
}
