/*
 * Starts sounds on the audio backend and keeps its own clock for each, since the backend interface
 * does not report when one ends. The source's own clip lives in main_ and overlapping ones in
 * oneShots_; Sounding gathers those not yet over, and stopping, pausing and volume changes go to
 * them.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

// While paused, the pause time stands in for now: started at 10 and paused at 12, a sound stays at
// 2 seconds.
bool AudioSource::Voice::Ended(double now) const { return !loop && pausedAt.value_or(now) - startedAt >= length; }

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetPitch(float pitch) { pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch); }

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  if (main_) audio().backend().Stop(main_->id);
  main_ = StartVoice(clip_, loop_, false, 1);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  const double time = now();
  // Finished one-shots are dropped here, so the list does not grow with every sound played.
  std::erase_if(oneShots_, [time](const Voice& voice) { return voice.Ended(time); });
  oneShots_.push_back(StartVoice(clip, false, true, volumeScale));
}

void AudioSource::Stop() {
  // The backend is told first, because the pointers from Sounding lead into the members cleared
  // below.
  for (Voice* voice : Sounding()) audio().backend().Stop(voice->id);
  main_.reset();
  oneShots_.clear();
}

void AudioSource::Pause() {
  const double time = now();
  for (Voice* voice : Sounding()) {
    if (voice->pausedAt) continue;
    voice->pausedAt = time;
    audio().backend().Pause(voice->id);
  }
}

void AudioSource::UnPause() {
  const double time = now();
  for (Voice* voice : Sounding()) {
    if (!voice->pausedAt) continue;
    // Shifts the start by the length of the pause. Started at 10, paused at 12 and resumed at 17,
    // it becomes 15, so 2 seconds have still been played.
    voice->startedAt += time - *voice->pausedAt;
    voice->pausedAt.reset();
    audio().backend().Resume(voice->id);
  }
}

bool AudioSource::isPlaying() const { return main_ && !main_->pausedAt && !main_->Ended(now()); }

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

AudioSource::Voice AudioSource::StartVoice(const std::shared_ptr<const AudioClip>& clip, bool loop, bool oneShot,
                                           float volumeScale) {
  const VoiceId id = audio().Play({clip, VolumeOf(volumeScale), pitch_, loop, oneShot, gameObject().name()});
  // A 3-second clip at pitch 2 lasts 1.5 seconds. SetPitch keeps the divisor at kMinPitch or more.
  return {id, clip->length / pitch_, loop, volumeScale, now(), std::nullopt};
}

float AudioSource::VolumeOf(float volumeScale) const {
  // The scale itself is not limited, so the product is clamped: volume 0.8 at scale 2 gives 1.
  return mute_ ? 0.0f : std::clamp(volume_ * volumeScale, 0.0f, 1.0f);
}

void AudioSource::ApplyVolume() {
  for (Voice* voice : Sounding()) {
    audio().backend().SetVolume(voice->id, VolumeOf(voice->volumeScale));
  }
}

// The pointers hold only until main_ or oneShots_ changes.
std::vector<AudioSource::Voice*> AudioSource::Sounding() {
  const double time = now();
  std::vector<Voice*> sounding;
  if (main_ && !main_->Ended(time)) sounding.push_back(&*main_);
  for (Voice& voice : oneShots_) {
    if (!voice.Ended(time)) sounding.push_back(&voice);
  }
  return sounding;
}

Audio& AudioSource::audio() const { return world().Service<Audio>(); }

double AudioSource::now() const { return world().clock().unscaledTime(); }

}  // namespace engine
