/*
 * Keeps a toggle's two looks, the audio state and the stored volume in step, and opens the
 * settings panel. Start derives isActive from the stored volume and OnClick flips and stores it;
 * both then call UpdateLook, which carries isActive to the looks, the music source and the game
 * values.
 */
#include "game/frontend/settings_controls.h"

#include "engine/core/world.h"
#include "game/core/game_values.h"
#include "game/frontend/main_sound_manager.h"
#include "game/ui/x_button.h"

void musicSettingsBtn::Start() {
  if (engine::GameObject* offLook = gameObject().GetChild(0)) image = offLook->GetComponent<engine::Image>();
  btn = gameObject().GetComponent<engine::Image>();
  // Any volume above 0 counts as on, 0.4 as much as 1. A toggle for both kinds goes by the music
  // volume.
  isActive = ReadVolume(world(), isMusic ? kMusicVolumeKey : kSoundVolumeKey) > 0;
  UpdateLook();
}

void musicSettingsBtn::UpdateLook() {
  if (engine::GameObject* offLook = gameObject().GetChild(0)) offLook->SetActive(!isActive);
  if (engine::GameObject* onLook = gameObject().GetChild(1)) onLook->SetActive(isActive);
  if (isMusic && m) {
    m->SetVolume(isActive ? 1.0f : 0.0f);
    // The playground leaves its music switched off when it starts with music off; a
    // player who switches it on expects to hear it.
    if (isActive && !m->enabled()) m->SetEnabled(true);
  }
  if (isSound) {
    if (GameValues* values = GameValues::values.get()) values->soundOn = isActive;
  }
}

void musicSettingsBtn::OnClick() {
  // Flipped first, because the stored value and UpdateLook both follow from it.
  isActive = !isActive;
  const float stored = isActive ? 1.0f : 0.0f;
  if (isMusic) world().settings().SetFloat(kMusicVolumeKey, stored);
  if (isSound) world().settings().SetFloat(kSoundVolumeKey, stored);
  UpdateLook();
}

void SettingsButton::OnClick() {
  if (engine::GameObject* canvas = settingsCanvas.get()) {
    if (engine::GameObject* panel = canvas->GetChild(0)) ShowPopup(*panel);
  }
}
