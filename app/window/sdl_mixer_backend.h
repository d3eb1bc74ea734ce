#pragma once
// Plays the engine's voices through SDL_mixer. Without a sound device it stays
// silent (and says so once in the log): the game runs the same either way.

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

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
  // The clip's sound resampled to play at `pitch` (made once per clip and pitch); the
  // plain chunk at pitch 1 or when the device's format is not 16-bit.
  Mix_Chunk* ChunkFor(const engine::AudioClip& clip, float pitch);
  // The channel still playing this voice, or -1.
  int ChannelOf(engine::VoiceId voice) const;

  engine::Log& log_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  // By file and pitch in thousandths; each chunk plays from the samples kept beside it.
  struct PitchedChunk {
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;
  };
  std::map<std::pair<std::string, int>, PitchedChunk> pitched_;
  std::map<int, engine::VoiceId> voiceOnChannel_;
};

}  // namespace app
