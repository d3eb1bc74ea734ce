#pragma once
// The settings panel's controls: the music and sound toggles and the playground's
// settings button that opens the panel.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

// A toggle for music, sound effects or both. Child 0 is its off look, child 1 its on
// look. Switching sound stores 0 or 1 and sets the game values' `soundOn`; switching
// music stores 0 or 1 and mutes or unmutes `m` (switching it on if it was off).
class musicSettingsBtn : public engine::Component {
 public:
  bool isMusic = false;
  bool isSound = false;
  engine::Ref<engine::AudioSource> m;  // the music it mutes
  engine::Ref<engine::Image> image;    // the picture on child 0
  engine::Ref<engine::Image> btn;      // its own picture
  bool isActive = false;

  void OnClick();
  void Start() override;

 private:
  void UpdateLook();
};

// Opens the settings panel: the first child of `settingsCanvas`.
class SettingsButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> settingsCanvas;
  void OnClick();
};
