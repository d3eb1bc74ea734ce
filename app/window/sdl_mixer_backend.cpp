#include "app/window/sdl_mixer_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/window/standard_error_silenced.h"
#include "engine/base/log.h"

namespace app {

namespace {
constexpr int kChannels = 32;

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// 16-bit frames of `channels` samples, read at `pitch` times their speed with linear
// interpolation between neighbours.
std::vector<std::uint8_t> Resampled(const Mix_Chunk& chunk, int channels, float pitch) {
  const auto* in = reinterpret_cast<const Sint16*>(chunk.abuf);
  const std::size_t inFrames = chunk.alen / sizeof(Sint16) / static_cast<std::size_t>(channels);
  const auto outFrames = static_cast<std::size_t>(static_cast<double>(inFrames) / pitch);
  std::vector<std::uint8_t> bytes(outFrames * static_cast<std::size_t>(channels) * sizeof(Sint16));
  auto* out = reinterpret_cast<Sint16*>(bytes.data());
  for (std::size_t frame = 0; frame < outFrames; ++frame) {
    const double at = static_cast<double>(frame) * pitch;
    const auto first = std::min(static_cast<std::size_t>(at), inFrames - 1);
    const std::size_t second = std::min(first + 1, inFrames - 1);
    const double share = at - static_cast<double>(first);
    for (int c = 0; c < channels; ++c) {
      const double a = in[first * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
      const double b = in[second * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
      out[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
          static_cast<Sint16>(std::lround(a + (b - a) * share));
    }
  }
  return bytes;
}

}  // namespace

SdlMixerBackend::SdlMixerBackend(engine::Log& log) : log_(log) {
  bool opened = false;
  {
    // The one line below says what matters when no device is found.
    const StandardErrorSilenced quiet;
    opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }
  if (!opened) {
    log_.Write(std::string("No sound device (") + SDL_GetError() + "); the game runs silent");
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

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
  const int thousandths = static_cast<int>(std::lround(pitch * 1000));
  if (!plain || thousandths == 1000) return plain;
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels) || SDL_AUDIO_BITSIZE(format) != 16 || channels < 1) {
    return plain;
  }
  const std::pair<std::string, int> key{clip.file.string(), thousandths};
  auto it = pitched_.find(key);
  if (it != pitched_.end()) return it->second.chunk;
  PitchedChunk& made = pitched_[key];
  made.samples = Resampled(*plain, channels, static_cast<float>(thousandths) / 1000);
  // Kept by this backend: a quick-loaded chunk does not own its samples.
  if (!made.samples.empty()) {
    made.chunk = Mix_QuickLoad_RAW(made.samples.data(), static_cast<Uint32>(made.samples.size()));
  }
  return made.chunk;
}

int SdlMixerBackend::ChannelOf(engine::VoiceId voice) const {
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
