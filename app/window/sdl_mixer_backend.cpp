/*
 * Loads each sound once, makes a resampled copy when a pitch asks for it, and plays it on a free
 * SDL_mixer channel. The map from channel to voice lets later stop, pause, resume and volume calls
 * find the channel again. Without a device nothing gets past the start of Play, so that map stays
 * empty and the other calls do nothing. Chunks are kept until the destructor, ready for the next
 * time they are played.
 */
#include "app/window/sdl_mixer_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "app/window/pitched_samples.h"
#include "app/window/standard_error_silenced.h"
#include "engine/base/log.h"

namespace app {

namespace {
constexpr int kChannels = 32;

// Maps 0..1 to the mixer's 0..128, clamping what lies beyond: 0.5 gives 64 and 1.7 gives 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlMixerBackend::SdlMixerBackend(engine::Log& log) : log_(log) {
  // Kept apart because audio can start and opening the mixer still fail; the subsystem then has to
  // be stopped again.
  bool started = false, opened = false;
  {
    // The one line below says what matters when no device is found.
    const StandardErrorSilenced quiet;
    started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    opened = started && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }
  if (!opened) {
    log_.Write(std::string("No sound device (") + SDL_GetError() + "); the game runs silent");
    // A silent game keeps no audio subsystem (its device watch would wake the process
    // ten times a second for nothing).
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

// Playback stops first, then the chunks go while the mixer is still open. The samples behind the
// pitched chunks outlive them, as members are destroyed after this body.
SdlMixerBackend::~SdlMixerBackend() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [key, pitched] : pitched_) {
    if (pitched.chunk) Mix_FreeChunk(pitched.chunk);
  }
  for (auto& [file, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const engine::AudioClip& clip) {
  const std::string file = clip.file.string();
  auto it = chunks_.find(file);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
  if (!chunk)
    log_.Write("Sound " + clip.path + " cannot be played (" + (file.empty() ? "no file" : Mix_GetError()) + ")");
  chunks_[file] = chunk;  // a failure is remembered so it is reported once
  return chunk;
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const engine::AudioClip& clip, float pitch) {
  Mix_Chunk* plain = ChunkFor(clip);
  // Rounded so that near-equal pitches share one copy: 1.0004 becomes 1000 and takes the plain
  // chunk, 1.5 becomes 1500.
  const int thousandths = static_cast<int>(std::lround(pitch * 1000));
  if (!plain || thousandths == 1000) return plain;
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  // Loading converted the sound to the device's format, so its bytes can be read as 16-bit samples
  // only if the device uses that size.
  if (!Mix_QuerySpec(&frequency, &format, &channels) || SDL_AUDIO_BITSIZE(format) != 16 || channels < 1) {
    return plain;
  }
  const std::pair<std::string, int> key{clip.file.string(), thousandths};
  auto it = pitched_.find(key);
  if (it != pitched_.end()) return it->second.chunk;
  // Entered before it is filled, so a copy that comes out empty, as at pitch 0, is remembered as
  // null. Map entries do not move, which keeps the sample pointer given to the mixer valid.
  PitchedChunk& made = pitched_[key];
  const std::span<const std::int16_t> plainSamples(reinterpret_cast<const std::int16_t*>(plain->abuf),
                                                   plain->alen / sizeof(std::int16_t));
  made.samples = PitchedSamples(plainSamples, channels, static_cast<float>(thousandths) / 1000);
  // Kept by this backend: a quick-loaded chunk does not own its samples.
  if (!made.samples.empty()) {
    made.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made.samples.data()),
                                   static_cast<Uint32>(made.samples.size() * sizeof(std::int16_t)));
  }
  return made.chunk;
}

int SdlMixerBackend::ChannelOf(engine::VoiceId voice) const {
  // Entries outlive their sounds, so a match counts only while its channel is busy. A paused
  // channel still counts as playing, which lets Resume find it.
  for (const auto& [channel, playing] : voiceOnChannel_) {
    if (playing == voice && Mix_Playing(channel)) return channel;
  }
  return -1;
}

void SdlMixerBackend::Play(engine::VoiceId voice, const engine::SoundRequest& sound) {
  if (!open_ || !sound.clip) return;
  Mix_Chunk* chunk = ChunkFor(*sound.clip, sound.pitch);
  if (!chunk) return;
  const int channel = Mix_PlayChannel(-1, chunk, sound.loop ? -1 : 0);
  if (channel < 0) return;  // every channel busy: this sound is dropped
  Mix_Volume(channel, MixerVolume(sound.volume));
  // Replaces the entry of whichever voice had this channel before.
  voiceOnChannel_[channel] = voice;
}

void SdlMixerBackend::Stop(engine::VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerBackend::Pause(engine::VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlMixerBackend::Resume(engine::VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlMixerBackend::SetVolume(engine::VoiceId voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

}  // namespace app
