#pragma once
// Plays the engine's voices through SDL_mixer. Without a sound device it stays
// silent (and says so once in the log): the game runs the same either way.

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/fwd.h"

namespace app {

class SdlMixerBackend : public engine::AudioBackend {
 public:
  explicit SdlMixerBackend(engine::Log& log);
  ~SdlMixerBackend() override;

  bool open() const { return open_; }

  void Play(engine::VoiceId voice, const engine::SoundRequest& sound) override;
  void Stop(engine::VoiceId voice) override;
  void Pause(engine::VoiceId voice) override;
  void Resume(engine::VoiceId voice) override;
  void SetVolume(engine::VoiceId voice, float volume) override;

 private:
  Mix_Chunk* ChunkFor(const engine::AudioClip& clip);
  // The channel still playing this voice, or -1.
  int ChannelOf(engine::VoiceId voice) const;

  engine::Log& log_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<int, engine::VoiceId> voiceOnChannel_;
};

}  // namespace app
