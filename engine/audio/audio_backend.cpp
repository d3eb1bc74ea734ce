/*
 * Records sounds instead of playing them: Play appends an entry, and the other calls look it up by
 * voice and update it. Entries are never removed, and a sound that simply runs out stays marked
 * Playing.
 */
#include "engine/audio/audio_backend.h"

#include <algorithm>

namespace engine {

void NullAudioBackend::Play(VoiceId voice, const SoundRequest& sound) {
  plays_.push_back({voice, sound.clip ? sound.clip->path : std::string(), sound.volume, sound.pitch, sound.loop,
                    sound.oneShot, sound.sourceName, VoiceState::Playing});
}

void NullAudioBackend::Stop(VoiceId voice) {
  if (RecordedPlay* play = Find(voice)) play->state = VoiceState::Stopped;
}

void NullAudioBackend::Pause(VoiceId voice) {
  RecordedPlay* play = Find(voice);
  if (play && play->state == VoiceState::Playing) play->state = VoiceState::Paused;
}

void NullAudioBackend::Resume(VoiceId voice) {
  RecordedPlay* play = Find(voice);
  // Only a paused voice resumes, so a stopped one stays stopped.
  if (play && play->state == VoiceState::Paused) play->state = VoiceState::Playing;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (RecordedPlay* play = Find(voice)) play->volume = volume;
}

// The pointer leads into plays_ and may dangle after the next Play grows the vector.
NullAudioBackend::RecordedPlay* NullAudioBackend::Find(VoiceId voice) {
  auto it =
      std::find_if(plays_.begin(), plays_.end(), [voice](const RecordedPlay& play) { return play.voice == voice; });
  return it == plays_.end() ? nullptr : &*it;
}

}  // namespace engine
