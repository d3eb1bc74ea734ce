/*
 * Applies the stored volumes at start through the same two setters that later changes use, so a
 * value is held to its range, given to its source and stored on one path.
 */
#include "game/frontend/main_sound_manager.h"

#include <string>

#include "engine/core/world.h"

void MainSoundManager::Awake() { instance = this; }

void MainSoundManager::Start() {
  OnOffMusic(ReadVolume(world(), kMusicVolumeKey));
  OnOffSound(ReadVolume(world(), kSoundVolumeKey));
}

void MainSoundManager::OnOffMusic(float volume) {
  // Held before both uses, so the source and the setting get the same value.
  volume = HeldInRange(volume, kVolumeRange, "Music volume", world().log());
  if (music) music->SetVolume(volume);
  world().log().Write("haizzzz");
  world().settings().SetFloat(kMusicVolumeKey, volume);
}

void MainSoundManager::OnOffSound(float volume) {
  volume = HeldInRange(volume, kVolumeRange, "Sound volume", world().log());
  if (sound) sound->SetVolume(volume);
  world().settings().SetFloat(kSoundVolumeKey, volume);
}

void MainSoundManager::PlaySound(int idSound) {
  // The bounds are tested before indexing; an empty slot counts as unknown too.
  if (idSound < 0 || idSound >= static_cast<int>(audioClip.size()) || !audioClip[idSound]) {
    world().log().Write("No sound number " + std::to_string(idSound));
    return;
  }
  if (sound) sound->PlayOneShot(audioClip[idSound]);
}
