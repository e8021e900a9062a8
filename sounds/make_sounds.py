#!/usr/bin/env python3
"""Synthesises the program's four short sounds as 16-bit PCM mono WAV files.

    make_sounds.py OUTDIR [--qrc]

The sounds are made from noise bursts and decaying tones with a fixed random seed, so every build
writes the same bytes. With --qrc a resource file listing them under the prefix /sounds is written
beside them.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def envelope(t, attack, decay):
    """Linear attack, then exponential decay with time constant `decay` seconds."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def airgun(rng):
    # A short, bright hiss: high-passed noise of about 0.15 s.
    out, prev = [], 0.0
    for i in range(int(RATE * 0.15)):
        t = i / RATE
        n = rng.uniform(-1.0, 1.0)
        hp = n - prev
        prev = n
        out.append(0.6 * hp * envelope(t, 0.002, 0.03))
    return out


def firearm(rng):
    # A bang: a loud noise burst over a low thump, about 0.4 s.
    out, low = [], 0.0
    for i in range(int(RATE * 0.4)):
        t = i / RATE
        n = rng.uniform(-1.0, 1.0)
        low = 0.9 * low + 0.1 * n
        thump = math.sin(2 * math.pi * 70 * t) * envelope(t, 0.003, 0.08)
        out.append(0.5 * n * envelope(t, 0.001, 0.05) + 0.9 * low * envelope(t, 0.001, 0.12) + 0.5 * thump)
    return out


def bow(rng):
    # A string twang: a falling tone with a few harmonics, about 0.35 s.
    out = []
    for i in range(int(RATE * 0.35)):
        t = i / RATE
        f = 180 - 60 * t
        s = sum(math.sin(2 * math.pi * f * k * t) / k for k in (1, 2, 3))
        out.append(0.45 * s * envelope(t, 0.004, 0.09) + 0.05 * rng.uniform(-1.0, 1.0) * envelope(t, 0.001, 0.01))
    return out


def camera(rng):
    # A shutter: two clicks 80 ms apart, about 0.2 s.
    out = []
    for i in range(int(RATE * 0.2)):
        t = i / RATE
        v = 0.0
        for start in (0.0, 0.08):
            if t >= start:
                dt = t - start
                v += (0.6 * rng.uniform(-1.0, 1.0) + 0.4 * math.sin(2 * math.pi * 2400 * dt)) * envelope(dt, 0.0005, 0.006)
        out.append(v)
    return out


SOUNDS = {
    "shot-airgun.wav": airgun,
    "shot-firearm.wav": firearm,
    "shot-bow.wav": bow,
    "photo-camera-sound.wav": camera,
}


def write_wav(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.9 * 32767 / peak
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    outdir = argv[1]
    os.makedirs(outdir, exist_ok=True)
    rng = random.Random(1903)
    for name, make in SOUNDS.items():
        write_wav(os.path.join(outdir, name), make(rng))
    if "--qrc" in argv[2:]:
        with open(os.path.join(outdir, "sounds.qrc"), "w") as qrc:
            qrc.write('<RCC>\n    <qresource prefix="/sounds">\n')
            for name in SOUNDS:
                qrc.write("        <file>%s</file>\n" % name)
            qrc.write("    </qresource>\n</RCC>\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
