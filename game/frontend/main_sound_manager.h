#pragma once
// MainSoundManager: applies the stored music and effects volumes to its two sources,
// lets interface controls change them, and plays effects by number. "music_volume"
// and "sound_volume" are floats with default 1; 0 means off. A volume it is given
// outside 0..1 is held to the nearer end, with a log line.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/volume_keys.h"

class MainSoundManager : public engine::Component {
 public:
  static inline engine::Ref<MainSoundManager> instance;
  engine::Ref<engine::AudioSource> music;
  engine::Ref<engine::AudioSource> sound;
  std::vector<std::shared_ptr<const engine::AudioClip>> audioClip;  // effects by number

  void OnOffMusic(float volume);
  void OnOffSound(float volume);
  // Plays effect `idSound` once over whatever plays; an unknown number is logged.
  void PlaySound(int idSound);

  void Awake() override;
  void Start() override;
};
