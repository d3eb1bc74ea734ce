#pragma once
// AudioSource: plays clips from its object. Its own clip plays with Play (one at a
// time, restarting); PlayOneShot layers extra sounds on top. A source that is
// disabled or whose object is inactive plays nothing, and going inactive stops it.
//
// Play-on-awake plays from OnEnable, so a source shown again (or re-enabled) plays
// its clip again; the clip must be set before the object wakes, as in a template or
// scene build. Playback time is real time: pausing the game clock does not stop sounds.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class Audio;

class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Takes effect at the next Play.
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  // Clamped to 0..1; applies to sounds already playing.
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  // Takes effect at the next Play.
  void SetLoop(bool loop) { loop_ = loop; }
  float pitch() const { return pitch_; }
  // Playback speed, clamped to kMinPitch..kMaxPitch; takes effect at the next Play or
  // PlayOneShot (a sound at pitch 2 is an octave higher and lasts half as long).
  void SetPitch(float pitch);
  static constexpr float kMinPitch = 0.25f;
  static constexpr float kMaxPitch = 4;
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
  bool mute() const { return mute_; }
  // A muted source keeps playing at volume 0, so unmuting resumes mid-sound.
  void SetMute(bool mute);

  void Play();
  // An overlapping sound at volume() * volumeScale; leaves clip() alone.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);
  // Stop, Pause and UnPause act on the clip and on the one-shots still sounding.
  void Stop();
  void Pause();
  void UnPause();
  // The source's own clip, from Play until its length has passed (never while it
  // loops); false while paused.
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // One sound this source started, with the real-time bookkeeping of its position.
  struct Voice {
    VoiceId id = 0;
    float length = 0;
    bool loop = false;
    float volumeScale = 1;
    double startedAt = 0;  // real time at which the sound would have begun without pauses
    std::optional<double> pausedAt;

    bool Ended(double now) const;
  };

  Voice StartVoice(const std::shared_ptr<const AudioClip>& clip, bool loop, bool oneShot, float volumeScale);
  float VolumeOf(float volumeScale) const;
  void ApplyVolume();
  std::vector<Voice*> Sounding();
  Audio& audio() const;
  double now() const;

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool mute_ = false;
  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
