/*
 * Both functions read the stored volume when called: an effect is merely gated by it, while music
 * also takes it as its own volume.
 */
#include "game/sidemodes/side_mode_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/core/volume_keys.h"

void PlayEffect(engine::AudioSource* source) {
  if (!source || ReadVolume(source->world(), kSoundVolumeKey) <= 0) return;
  source->PlayOneShot(source->clip());
}

void StartMusic(engine::AudioSource& source) {
  const float volume = ReadVolume(source.world(), kMusicVolumeKey);
  if (volume <= 0) return;
  source.SetVolume(volume);
  source.SetLoop(true);
  source.Play();
}
