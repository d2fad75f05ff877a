#!/usr/bin/env python3
"""Writes the game's two placeholder music loops to res/Audio/ (Python 3, standard library only).

    python3 tools/audio/generate.py            # writes res/Audio/HomeBackground.wav, GameBackground.wav
    python3 tools/audio/generate.py --check    # exits 1 when the committed files differ from the output

The output is the same bytes on every run: a fixed note sequence, no randomness, no time stamps. Each loop
is a whole number of bars, every note starts and ends at silence, so the loop joins without a click.
"""

import argparse
import math
import os
import struct
import sys
import wave

RATE = 22050
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT_DIR = os.path.join(ROOT, "res", "Audio")


def note_frequency(semitones_from_a4):
    return 440.0 * (2.0 ** (semitones_from_a4 / 12.0))


def render(notes, beat_seconds, volume):
    """notes: list of (semitones from A4 or None for a rest, beats). Returns 16-bit mono samples."""
    samples = []
    for pitch, beats in notes:
        count = int(round(beats * beat_seconds * RATE))
        if pitch is None:
            samples.extend([0] * count)
            continue
        freq = note_frequency(pitch)
        attack = int(0.01 * RATE)
        release = int(0.08 * RATE)
        for i in range(count):
            t = i / RATE
            # A soft square-ish tone: the fundamental and two odd harmonics.
            value = (math.sin(2 * math.pi * freq * t)
                     + 0.3 * math.sin(2 * math.pi * 3 * freq * t)
                     + 0.1 * math.sin(2 * math.pi * 5 * freq * t))
            if i < attack:
                env = i / attack
            elif i > count - release:
                env = max(0.0, (count - i) / release)
            else:
                env = 1.0 - 0.4 * (i / count)
            samples.append(int(max(-1.0, min(1.0, value / 1.4 * env * volume)) * 32767))
    return samples


def write_wav(path, samples):
    data = b"".join(struct.pack("<h", s) for s in samples)
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data)
    return tmp


# Semitones from A4: C5 = 3, E5 = 7, G5 = 10, A4 = 0, F4 = -4, D5 = 5, B4 = 2.
HOME = [(3, 1), (7, 1), (10, 1), (7, 1), (0, 1), (3, 1), (7, 1), (3, 1),
        (-4, 1), (0, 1), (3, 1), (0, 1), (-2, 1), (2, 1), (5, 1), (None, 1)]
GAME = [(0, 0.5), (0, 0.5), (7, 1), (5, 0.5), (3, 0.5), (2, 1), (0, 0.5), (3, 0.5), (7, 1),
        (8, 0.5), (7, 0.5), (5, 1), (3, 0.5), (2, 0.5), (0, 1), (-5, 1), (None, 1)]

LOOPS = {
    "HomeBackground.wav": (HOME, 0.375, 0.35),  # 16 beats at 160 bpm: 6 s
    "GameBackground.wav": (GAME, 0.25, 0.4),    # 12 beats at 240 bpm: 3 s
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files, write nothing")
    args = parser.parse_args()
    os.makedirs(OUT_DIR, exist_ok=True)
    differs = []
    for name, (notes, beat, volume) in LOOPS.items():
        path = os.path.join(OUT_DIR, name)
        tmp = write_wav(path, render(notes, beat, volume))
        if args.check:
            with open(tmp, "rb") as a:
                new = a.read()
            os.remove(tmp)
            old = open(path, "rb").read() if os.path.exists(path) else b""
            if new != old:
                differs.append(name)
        else:
            os.replace(tmp, path)
    if differs:
        print("out of date: " + ", ".join(differs), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
