/*
 * Stores clips by path and numbers each sound before handing it to the current backend.
 */
#include "engine/audio/audio.h"

namespace engine {

void AudioClips::Register(std::string path, float lengthSeconds, std::filesystem::path file) {
  // The path is copied into the clip because it is still needed as the map key below.
  auto clip = std::make_shared<const AudioClip>(AudioClip{path, lengthSeconds, std::move(file)});
  clips_[std::move(path)] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioClips::Load(std::string_view path) const {
  auto it = clips_.find(path);
  if (it != clips_.end()) return it->second;
  world_.log().Write("Audio clip not found: " + std::string(path));
  return nullptr;
}

VoiceId Audio::Play(const SoundRequest& sound) {
  // The count runs on across a backend change, so an old id cannot match a new voice.
  const VoiceId voice = nextVoice_++;
  backend_->Play(voice, sound);
  return voice;
}

}  // namespace engine
