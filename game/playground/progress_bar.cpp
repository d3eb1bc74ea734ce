/*
 * Shows the time since the last Spawn notice as a share of the spawner's interval. It observes the
 * subject while enabled, so a spawn announced while the bar is disabled does not restart it.
 */
#include "game/playground/progress_bar.h"

#include "engine/core/world.h"

namespace {
constexpr float kFlashSeconds = 0.1f;
}  // namespace

void ProgressBar::OnEnable() {
  if (subject) subject->AddObserver(this);
}

void ProgressBar::OnDisable() {
  if (subject) subject->RemoveObserver(this);
}

void ProgressBar::Start() {
  time = Now();
  image = gameObject().GetComponent<engine::Image>();
}

void ProgressBar::Update() {
  if (!spawner || !image) return;
  // Copied each frame because the interval follows the speed level; 3 s into a 6 s interval fills
  // half.
  speed = spawner->speed;
  // The image clamps the amount, so a full field shows a full bar.
  image->SetFillAmount((Now() - time) / speed);
}

void ProgressBar::OnNotify(GameAction action) {
  if (action == GameAction::Spawn) time = Now();
}

engine::Routine ProgressBar::ChangeTheme() {
  if (!image) co_return;
  image->sprite = sprite2;
  co_await engine::WaitForSeconds{kFlashSeconds};
  image->sprite = sprite1;
}

float ProgressBar::Now() const { return static_cast<float>(world().clock().time()); }
