#pragma once
// The per-world audio services: the clip library the game loads sounds from, and the
// output that hands sounds to the current backend.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"

namespace engine {

// Clips by resource path, registered from content at start-up. Loading the same path
// twice gives the same clip, so sources can compare clips by pointer.
class AudioClips : public WorldService {
 public:
  explicit AudioClips(World& world) : world_(world) {}

  // Registering a path again replaces its clip for later loads.
  void Register(std::string path, float lengthSeconds, std::filesystem::path file = {});
  // Null, with a log line per call, for a path nobody registered.
  std::shared_ptr<const AudioClip> Load(std::string_view path) const;

 private:
  World& world_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

// Owns the backend (silent by default) and numbers the voices sources start on it.
class Audio : public WorldService {
 public:
  explicit Audio(World&) {}

  // Replaces the backend; voices of the previous one are dropped with it.
  template <class T, class... Args>
  T& UseBackend(Args&&... args);
  AudioBackend& backend() { return *backend_; }

  VoiceId Play(const SoundRequest& sound);

 private:
  std::unique_ptr<AudioBackend> backend_ = std::make_unique<NullAudioBackend>();
  VoiceId nextVoice_ = 1;
};

template <class T, class... Args>
T& Audio::UseBackend(Args&&... args) {
  static_assert(std::is_base_of_v<AudioBackend, T>);
  auto backend = std::make_unique<T>(std::forward<Args>(args)...);
  T& installed = *backend;
  backend_ = std::move(backend);
  return installed;
}

}  // namespace engine
