/*
 * Swaps the HUD, cameras and music between the two views, all from the single flag given to
 * Switch. BattleCancel has no branch here: the way back waits for EndBattle.
 */
#include "game/battle/playground_ui.h"

#include "engine/core/game_object.h"

namespace {
constexpr const char* kMainCameraTag = "MainCamera";
constexpr const char* kUntagged = "Untagged";
}  // namespace

void PlaygroundUI::OnEnable() { subscription_.Subscribe(this, {battleBtn, cancelButton, loseScreen, gameValues}); }

void PlaygroundUI::OnDisable() { subscription_.Unsubscribe(this); }

void PlaygroundUI::OnNotify(GameAction action) {
  if (action == GameAction::Battle) {
    Switch(true);
  } else if (action == GameAction::EndBattle) {
    Switch(false);
  }
}

void PlaygroundUI::Switch(bool toBattle) {
  // Only the children are toggled. This object stays active and subscribed, or it would miss the
  // EndBattle that brings the HUD back.
  for (engine::GameObject* child : gameObject().children()) child->SetActive(!toBattle);
  engine::Camera* shown = toBattle ? battleCamera.get() : mainCamera.get();
  engine::Camera* other = toBattle ? mainCamera.get() : battleCamera.get();
  if (shown) shown->gameObject().SetTag(kMainCameraTag);
  if (other) other->gameObject().SetTag(kUntagged);
  if (mainCamera) mainCamera->SetEnabled(!toBattle);
  if (BGM) {
    BGM->SetClip(toBattle ? battle : merge);
    BGM->Play();
  }
}
