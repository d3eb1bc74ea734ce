/*
 * Mirrors the record's countdown into the button each frame: the label, the active image, the
 * scaler and the button component all follow one locked flag. A press saves at once, then a
 * coroutine waits before it asks the loading screen for the scene.
 */
#include "game/bonus/mini_game_button.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/bonus/bonus_names.h"
#include "game/core/countdown_text.h"
#include "game/core/game_values.h"
#include "game/frontend/loading_screen.h"
#include "game/ui/button_scaler.h"

void MiniGameButton::Update() {
  const GameValues* values = GameValues::values.get();
  if (!values) return;
  // Zero still counts as locked; the button opens when the timer falls below it.
  const bool locked = values->timeToMiniGame >= 0;
  if (engine::Image* image = activeImage.get()) image->gameObject().SetActive(!locked);
  if (engine::Text* label = time.get()) label->text = locked ? MinutesAndSeconds(values->timeToMiniGame) : "";
  if (auto* scaler = gameObject().GetComponent<ButtunScaler>()) scaler->SetEnabled(!locked);
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->SetEnabled(!locked);
}

void MiniGameButton::OnClick() {
  // Saved before the coroutine starts, so the save does not depend on the scene change.
  if (GameValues* values = GameValues::values.get()) values->StorePlayTimeAndSave();
  StartCoroutine(LoadMiniGame());
}

engine::Routine MiniGameButton::LoadMiniGame() {
  co_await engine::WaitForSeconds{kLoadDelaySeconds};
  LoadThroughLoadingScreen(world(), bonus_names::kMiniGameScene);
}
