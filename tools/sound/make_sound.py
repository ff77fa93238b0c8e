#!/usr/bin/env python3
"""Generate data/sound3.wav, the Vornix intro sound: a soft bell arpeggio over
a quiet low drone, with a little room echo.  Standard library only and fully
deterministic.

    python3 tools/sound/make_sound.py            # writes data/sound3.wav
    python3 tools/sound/make_sound.py OUT.wav
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
LENGTH = 2.6            # seconds
HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "data", "sound3.wav"))

# (start time s, frequency Hz, loudness): A minor with an added ninth, rising
ARPEGGIO = [
    (0.00, 440.00, 0.55),   # A4
    (0.14, 523.25, 0.45),   # C5
    (0.28, 659.26, 0.45),   # E5
    (0.42, 987.77, 0.38),   # B5
    (0.60, 1318.51, 0.32),  # E6
    (0.90, 880.00, 0.22),   # A5, a late soft answer
]

# bell partials: (ratio to the fundamental, relative level, decay rate 1/s)
PARTIALS = [(1.0, 1.0, 2.2), (2.0, 0.28, 3.5), (2.76, 0.16, 5.0), (5.40, 0.06, 9.0)]


def bell(t, f, loud):
    if t < 0:
        return 0.0
    attack = min(1.0, t / 0.006)
    s = 0.0
    for ratio, level, decay in PARTIALS:
        # a second voice 0.15 % sharp gives a slow, gentle shimmer
        ph = 2 * math.pi * f * ratio * t
        s += level * math.exp(-decay * t) * (math.sin(ph) + 0.6 * math.sin(ph * 1.0015 + 1.3))
    return loud * attack * s / 1.6


def drone(t):
    env = min(1.0, t / 0.5) * math.exp(-0.9 * t)
    return 0.12 * env * (math.sin(2 * math.pi * 110.0 * t)
                         + 0.5 * math.sin(2 * math.pi * 164.81 * t + 0.7)
                         + 0.25 * math.sin(2 * math.pi * 220.0 * t + 1.1))


class Comb:
    def __init__(self, delay, feedback):
        self.buf = [0.0] * delay
        self.i = 0
        self.fb = feedback

    def __call__(self, x):
        y = self.buf[self.i]
        self.buf[self.i] = x + y * self.fb
        self.i = (self.i + 1) % len(self.buf)
        return y


class AllPass:
    def __init__(self, delay, gain=0.5):
        self.buf = [0.0] * delay
        self.i = 0
        self.g = gain

    def __call__(self, x):
        b = self.buf[self.i]
        y = -x + b
        self.buf[self.i] = x + b * self.g
        self.i = (self.i + 1) % len(self.buf)
        return y


def render():
    n = int(RATE * LENGTH)
    dry = []
    for i in range(n):
        t = i / RATE
        s = drone(t)
        for start, f, loud in ARPEGGIO:
            s += bell(t - start, f, loud)
        dry.append(s)
    combs = [Comb(d, 0.72) for d in (1117, 1277, 1423, 1559)]
    passes = [AllPass(225), AllPass(556)]
    out = []
    for i, x in enumerate(dry):
        w = sum(c(x) for c in combs) * 0.25
        for p in passes:
            w = p(w)
        y = x * 0.8 + w * 0.35
        # fade the tail to silence over the last 0.4 s
        tail = (n - i) / (0.4 * RATE)
        if tail < 1.0:
            y *= tail * tail
        out.append(y)
    peak = max(abs(v) for v in out)
    scale = 0.7 / peak            # about -3 dB full scale: never clips
    return [v * scale for v in out]


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    samples = render()
    frames = b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print("wrote", path, "%.2f s" % (len(samples) / RATE))


if __name__ == "__main__":
    main()
