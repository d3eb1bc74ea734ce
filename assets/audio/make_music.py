#!/usr/bin/env python3
"""Writes the looping music tracks (playground, hub and battle) as small mono WAV files.

Each track is a short chiptune loop: a square-wave melody over a triangle bass, with
soft attacks and releases so the loop point does not click; the battle's adds a drum
beat whose hits die away before the loop comes round. Run it from anywhere:
  python3 assets/audio/make_music.py
"""
import math
import os
import random
import struct
import wave

RATE = 11025
HERE = os.path.dirname(os.path.abspath(__file__))


def note(n):
    """Frequency of MIDI note n; 0 is a rest."""
    return 0 if n == 0 else 440.0 * 2 ** ((n - 69) / 12)


def voice(notes, beat, shape, gain):
    out = []
    for n in notes:
        f = note(n)
        length = int(RATE * beat)
        for i in range(length):
            if f == 0:
                out.append(0.0)
                continue
            phase = (i * f / RATE) % 1.0
            if shape == "square":
                v = 1.0 if phase < 0.5 else -1.0
            else:
                v = 4 * abs(phase - 0.5) - 1
            envelope = min(1.0, i / (RATE * 0.01), (length - i) / (RATE * 0.03))
            out.append(v * gain * envelope)
    return out


def drums(beats, beat):
    """A kick on every beat (a falling sine) and a short noise hat on every off-beat."""
    noise = random.Random(23)
    out = []
    length = int(RATE * beat)
    for _ in range(beats):
        phase = 0.0
        for i in range(length):
            t = i / RATE
            kick = math.sin(2 * math.pi * phase) * 0.45 * math.exp(-t * 14)
            phase += (55 + 90 * math.exp(-t * 30)) / RATE
            off = i - length // 2
            hat = noise.uniform(-1, 1) * 0.08 * math.exp(-off / (RATE * 0.012)) if off >= 0 else 0.0
            out.append(kick + hat)
    return out


def write(name, melody, bass, beat, beat_voice=False):
    lead = voice(melody, beat, "square", 0.16)
    low = voice(bass, beat * 2, "triangle", 0.3)
    drum = drums(len(melody), beat) if beat_voice else [0.0] * len(lead)
    frames = b"".join(
        struct.pack("<h", int(max(-1, min(1, a + b + c)) * 32767)) for a, b, c in zip(lead, low, drum))
    with wave.open(os.path.join(HERE, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# Playground: bright and bouncy in C major, 16 beats at 150 bpm.
write("playground_music.wav",
      [72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 74, 0],
      [48, 53, 48, 55, 48, 53, 55, 43], 0.4)
# Hub: calmer, in A minor, 16 beats at 120 bpm.
write("hub_music.wav",
      [69, 72, 76, 72, 71, 74, 77, 74, 69, 72, 76, 79, 76, 74, 71, 0],
      [45, 41, 48, 43, 45, 41, 43, 40], 0.5)
# Battle: driving, in E minor, 16 beats at 180 bpm over a drum beat.
write("battle_music.wav",
      [64, 67, 71, 67, 64, 67, 72, 71, 62, 66, 69, 74, 71, 69, 66, 0],
      [40, 40, 36, 38, 40, 43, 38, 35], 1 / 3, beat_voice=True)
