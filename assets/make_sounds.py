#!/usr/bin/env python3
"""Writes the seven ringtones (assets/sounds/sound_1.wav ... sound_7.wav): short chimes of
plain sine tones with a soft fade, 16-bit mono at 22,050 Hz. Deterministic; run it again after
changing a tone and commit the output."""
import math
import os
import struct
import wave

RATE = 22050

# Each ringtone: notes as (frequency in Hz, seconds).
RINGTONES = [
    [(880, 0.12), (1320, 0.18)],
    [(660, 0.10), (880, 0.10), (1100, 0.16)],
    [(1046, 0.25)],
    [(523, 0.10), (659, 0.10), (784, 0.10), (1046, 0.16)],
    [(1200, 0.08), (0, 0.06), (1200, 0.08)],
    [(740, 0.14), (554, 0.20)],
    [(988, 0.10), (1319, 0.10), (988, 0.10), (1319, 0.14)],
]


def note(frequency, seconds):
    count = int(RATE * seconds)
    fade = max(1, int(RATE * 0.01))
    for i in range(count):
        envelope = min(1.0, i / fade, (count - i) / fade)
        value = math.sin(2 * math.pi * frequency * i / RATE) if frequency else 0.0
        yield int(0.45 * 32767 * envelope * value)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds")
    os.makedirs(folder, exist_ok=True)
    for number, notes in enumerate(RINGTONES, start=1):
        samples = [s for frequency, seconds in notes for s in note(frequency, seconds)]
        with wave.open(os.path.join(folder, f"sound_{number}.wav"), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(struct.pack(f"<{len(samples)}h", *samples))


if __name__ == "__main__":
    main()
