#pragma once
// Plays the engine's voices through the page's Web Audio context. Browsers start that
// context only after the player's first touch, click or key (page.js resumes it then);
// until it runs, short sounds are dropped and looping ones start when it does.
// Clips are decoded once from the page's data files.

#include "engine/audio/audio_backend.h"
#include "engine/fwd.h"

namespace app {

class WebAudioBackend : public engine::AudioBackend {
 public:
  explicit WebAudioBackend(engine::Log& log);

  void Play(engine::VoiceId voice, const engine::SoundRequest& sound) override;
  void Stop(engine::VoiceId voice) override;
  void Pause(engine::VoiceId voice) override;
  void Resume(engine::VoiceId voice) override;
  void SetVolume(engine::VoiceId voice, float volume) override;

 private:
  bool available_ = false;
};

}  // namespace app
