/*
 * Start lists the scene's audio sources once, and Update applies the clock's state to that list
 * every frame, passing over references that have become empty. Sources created later are not on
 * it.
 */
#include "game/ui/disable_audio_on_pause.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void DisableAuudioOnPause::Start() {
  sources_.clear();
  for (const auto& object : world().objects()) {
    if (!object->isLive()) continue;
    for (engine::AudioSource* source : object->GetComponents<engine::AudioSource>()) {
      sources_.emplace_back(source);
    }
  }
}

void DisableAuudioOnPause::Update() {
  const bool paused = world().clock().timeScale() == 0;
  for (const auto& source : sources_) {
    if (!source) continue;
    if (paused) {
      source->Pause();
    } else {
      source->UnPause();
    }
  }
}
