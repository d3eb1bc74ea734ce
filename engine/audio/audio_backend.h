#pragma once
// What actually makes sound. The engine only tells a backend which voice to start,
// stop, pause, resume or re-level; the window front end plays them through the sound
// card, tests record them. A backend ignores voices it does not know (already ended,
// or started on a previous backend).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// Names one playing sound for its whole life; never reused within a world.
using VoiceId = std::uint64_t;

// One sound to start.
struct SoundRequest {
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;  // 0..1, already including the source's volume, scale and mute
  float pitch = 1;   // playback speed: 2 plays an octave higher in half the time
  bool loop = false;
  bool oneShot = false;    // an overlapping PlayOneShot rather than the source's own clip
  std::string sourceName;  // the object whose source plays it
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Play(VoiceId voice, const SoundRequest& sound) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
};

// Silent backend that keeps every play and what happened to it since, so tests (and
// the headless driver) can see what the game would have sounded like.
class NullAudioBackend : public AudioBackend {
 public:
  enum class VoiceState { Playing, Paused, Stopped };

  struct RecordedPlay {
    VoiceId voice = 0;
    std::string clipPath;
    float volume = 0;  // as last set
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    std::string sourceName;
    VoiceState state = VoiceState::Playing;
  };

  void Play(VoiceId voice, const SoundRequest& sound) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;

  // In the order they were started.
  const std::vector<RecordedPlay>& plays() const { return plays_; }

 private:
  RecordedPlay* Find(VoiceId voice);

  std::vector<RecordedPlay> plays_;
};

}  // namespace engine
