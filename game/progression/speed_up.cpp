/*
 * Each press takes the same half second from the bar's time and the spawner's previousTime,
 * keeping the two in step; a missing one is skipped.
 */
#include "game/progression/speed_up.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

void SpeedUp::Start() {
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    button->onClick.AddListener([this] { OnClick(); });
  }
}

void SpeedUp::OnClick() {
  if (progressBar) {
    progressBar->time -= kSecondsPerTap;
    progressBar->StartCoroutine(progressBar->ChangeTheme());
  }
  if (spawner) spawner->previousTime -= kSecondsPerTap;
  effects.Show(gameObject(), false, true);
}
