/*
 * Plays the engine's voices through Web Audio by passing ids, file names and clamped volumes to
 * JavaScript functions that keep one entry per voice. A file is decoded into a cached promise, and
 * the voice starts when that resolves, so Stop and Pause can arrive before there is a source;
 * flags on the entry carry them across the wait. Without an audio context the methods do nothing.
 */
#include "app/web/web_audio_backend.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>

#include "engine/base/log.h"

namespace app {

namespace {

// clang-format off
EM_JS(int, AudioAvailable, (), { return Module.murkleAudio && Module.murkleAudio.context ? 1 : 0; });
// clang-format on

// Voices live in Module.murkleAudio.voices by id (page.js makes the context and starts
// sources); a paused voice remembers where it stood, since a Web Audio source cannot
// pause.
// clang-format off
EM_JS(void, AudioPlay, (double voice, const char* file, double volume, double rate, int loop), {
  const audio = Module.murkleAudio;
  const context = audio.context;
  if (!loop && context.state !== 'running') return;
  const path = UTF8ToString(file);
  if (!audio.buffers[path]) {
    let bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      console.warn('murkle-arena: sound ' + path + ' cannot be read');
      // Caching a null buffer means an unreadable file is warned about once, and later plays of it
      // stay silent.
      audio.buffers[path] = Promise.resolve(null);
    }
    if (bytes) {
      // decodeAudioData detaches the buffer it is given, and these bytes may be a view into a
      // larger one, so just the file's range is copied out.
      audio.buffers[path] = context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength))
          .catch(() => { console.warn('murkle-arena: sound ' + path + ' cannot be decoded'); return null; });
    }
  }
  const entry = { gain: context.createGain(), loop: !!loop, rate: rate, offset: 0, source: null, startedAt: 0, paused: false, stopped: false, buffer: null };
  entry.gain.gain.value = volume;
  entry.gain.connect(context.destination);
  audio.voices.set(voice, entry);
  audio.buffers[path].then((buffer) => {
    if (!buffer || entry.stopped) return;
    entry.buffer = buffer;
    if (!entry.paused) audio.start(entry);
  });
});

// A pending decode still holds the entry after it leaves the map; the stopped flag keeps it from
// starting the voice.
EM_JS(void, AudioStop, (double voice), {
  const audio = Module.murkleAudio;
  const entry = audio.voices.get(voice);
  if (!entry) return;
  entry.stopped = true;
  if (entry.source) { try { entry.source.stop(); } catch (e) {} }
  entry.gain.disconnect();
  audio.voices.delete(voice);
});

EM_JS(void, AudioPause, (double voice), {
  const audio = Module.murkleAudio;
  const entry = audio.voices.get(voice);
  if (!entry || entry.paused) return;
  entry.paused = true;
  if (entry.source) {
    // Two seconds of clock time at rate 1.5 move the offset on by 3.
    entry.offset += (audio.context.currentTime - entry.startedAt) * entry.rate;
    // Cleared before stop(), which fires the ended event, so a pause is not taken for the end of
    // the sound.
    entry.source.onended = null;
    try { entry.source.stop(); } catch (e) {}
    entry.source = null;
  }
});

// If decoding is unfinished, clearing the flag is enough, as the pending callback then starts the
// voice.
EM_JS(void, AudioResume, (double voice), {
  const audio = Module.murkleAudio;
  const entry = audio.voices.get(voice);
  if (!entry || !entry.paused) return;
  entry.paused = false;
  if (entry.buffer) audio.start(entry);
});

EM_JS(void, AudioVolume, (double voice, double volume), {
  const entry = Module.murkleAudio.voices.get(voice);
  if (entry) entry.gain.gain.value = volume;
});
// clang-format on

}  // namespace

WebAudioBackend::WebAudioBackend(engine::Log& log) : available_(AudioAvailable() != 0) {
  if (!available_) log.Write("No Web Audio in this browser; the game runs silent");
}

// Browsers can hold a context suspended until the player acts. AudioPlay drops a one-shot
// requested meanwhile, which would sound late, but keeps a loop.
void WebAudioBackend::Play(engine::VoiceId voice, const engine::SoundRequest& sound) {
  if (!available_ || !sound.clip || sound.clip->file.empty()) return;
  AudioPlay(static_cast<double>(voice), sound.clip->file.c_str(), std::clamp(sound.volume, 0.0f, 1.0f),
            static_cast<double>(sound.pitch), sound.loop);
}

void WebAudioBackend::Stop(engine::VoiceId voice) {
  if (available_) AudioStop(static_cast<double>(voice));
}

void WebAudioBackend::Pause(engine::VoiceId voice) {
  if (available_) AudioPause(static_cast<double>(voice));
}

void WebAudioBackend::Resume(engine::VoiceId voice) {
  if (available_) AudioResume(static_cast<double>(voice));
}

// A gain above 1 would amplify, so 1.5 is held to 1, as in Play.
void WebAudioBackend::SetVolume(engine::VoiceId voice, float volume) {
  if (available_) AudioVolume(static_cast<double>(voice), std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace app
