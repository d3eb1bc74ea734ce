#!/usr/bin/env python3
"""Writes the side modes' music loops and sounds (16-bit mono 22050 Hz WAV) into this
folder: short synthesised tones, so the game ships no recorded audio."""
import math
import struct
import wave

RATE = 22050


def tone(freq, seconds, volume=0.4, shape="sine", decay=6.0):
    out = []
    for i in range(int(RATE * seconds)):
        t = i / RATE
        phase = (freq * t) % 1.0
        if shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
        elif shape == "triangle":
            v = 4 * abs(phase - 0.5) - 1
        else:
            v = math.sin(2 * math.pi * phase)
        out.append(v * volume * math.exp(-decay * t))
    return out


def sweep(f0, f1, seconds, volume=0.4):
    out, phase = [], 0.0
    n = int(RATE * seconds)
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        phase += f / RATE
        out.append(math.sin(2 * math.pi * phase) * volume * (1 - i / n))
    return out


def melody(notes, beat, shape, volume=0.25, bass=None):
    """A loop: one note a beat (0 is a rest), with an optional bass note every two beats."""
    out = []
    for k, n in enumerate(notes):
        note = tone(n, beat, volume, shape, decay=4.0) if n else [0.0] * int(RATE * beat)
        if bass:
            b = tone(bass[(k // 2) % len(bass)], beat, volume * 0.6, "sine", decay=2.0)
            note = [a + c for a, c in zip(note, b)]
        out += note
    return out


def write(name, samples):
    with wave.open(name, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


C4, D4, E4, F4, G4, A4, B4, C5, D5, E5, G5 = 262, 294, 330, 349, 392, 440, 494, 523, 587, 659, 784
write("shadow_tag_loop.wav", melody([E4, G4, A4, G4, E4, D4, E4, 0] * 2, 0.2, "square", 0.12, [110, 131, 98, 110]))
write("marble_dash_loop.wav", melody([C5, E5, G5, E5, D5, G4, C5, 0] * 2, 0.16, "triangle", 0.25, [131, 175, 196, 131]))
write("ink_path_loop.wav", melody([C4, E4, G4, C5, A4, F4, D4, G4], 0.35, "sine", 0.22, [131, 110, 87, 98]))
write("side_win.wav", tone(C5, 0.12) + tone(E5, 0.12) + tone(G5, 0.3))
write("side_lose.wav", sweep(440, 150, 0.5))
write("tag.wav", sweep(600, 1200, 0.12))
write("dot.wav", tone(1320, 0.1, 0.3, "sine", 20))
write("bump.wav", tone(90, 0.15, 0.5, "triangle", 25))
write("key.wav", tone(988, 0.08, 0.3) + tone(1319, 0.14, 0.3))
