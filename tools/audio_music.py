"""The game's four music loops: a tiny sequencer, a drum kit and a few synth voices.

Each song is a whole number of bars. Notes that ring past the loop's end wrap
round to its start, and the reverb is run over three copies of the loop keeping
the middle one, so every file loops without a seam.
"""

import functools
import math
import random

from audio_synth import (SR, add, adsr, biquad, compress, db, drive, echo_loop, env_exp, fade, fm, formants, midi_hz,
                         mix_at_sample, mul, n_of, normalize, note, peak, pluck, pulse, saw, scale, sine,
                         sox_process_loop, svf, sweep, vibrato, white)


# ---------------------------------------------------------------- drum kit (cached renders)

def _done(x):
    """Every render ends in a short fade, so a decay cut off at its end never clicks."""
    return tuple(fade(x, 0.0, min(0.01, len(x) / SR / 4)))


def _seeded(*key):
    seed = 7
    for part in key:
        for ch in str(part):
            seed = (seed * 131 + ord(ch)) % 2147483647
    return random.Random(seed)


@functools.lru_cache(maxsize=None)
def kick(style="punch"):
    if style == "boss":
        f0, f1, tau, dur, tp = 130.0, 38.0, 0.35, 0.7, 0.05
    elif style == "soft":
        f0, f1, tau, dur, tp = 140.0, 52.0, 0.16, 0.4, 0.03
    else:
        f0, f1, tau, dur, tp = 170.0, 47.0, 0.22, 0.5, 0.035
    n = n_of(dur)
    rng = _seeded("kick", style)
    body = mul(sine(sweep(n, f0, f1, tp), n), env_exp(n, tau, attack=0.0008))
    clickn = mul(biquad(white(n, rng), "lp", 4000), env_exp(n, 0.004))
    x = add(body, scale(clickn, 0.35))
    if style == "boss":
        x = drive(scale(x, 1.6), 1.3)
    return _done(x)


@functools.lru_cache(maxsize=None)
def snare(variant=0, style="tight"):
    rng = _seeded("snare", variant, style)
    dur = 0.35 if style == "big" else 0.22
    n = n_of(dur)
    body = mul(sine(sweep(n, 280, 180, 0.02), n), env_exp(n, 0.06))
    noise = biquad(biquad(white(n, rng), "hp", 1200), "lp", 9000)
    noise = mul(noise, env_exp(n, 0.11 if style == "big" else 0.07))
    return _done(add(scale(body, 0.7), noise))


@functools.lru_cache(maxsize=None)
def clap(variant=0):
    rng = _seeded("clap", variant)
    n = n_of(0.3)
    src = biquad(biquad(white(n, rng), "bp", 1300, q=1.2), "hp", 600)
    env = [0.0] * n
    for k, t in enumerate((0.0, 0.011, 0.022)):
        s = n_of(t)
        for i in range(s, n):
            env[i] = max(env[i], (0.8 ** k) * math.exp(-(i - s) / (0.006 * SR)))
    tail = env_exp(n, 0.09)
    s = n_of(0.03)
    for i in range(s, n):
        env[i] = max(env[i], 0.6 * tail[i - s])
    return _done(mul(src, env))


@functools.lru_cache(maxsize=None)
def hat(variant=0, open_=False):
    rng = _seeded("hat", variant, open_)
    n = n_of(0.4 if open_ else 0.08)
    metal = [0.0] * n
    for f in (317.0, 422.0, 543.0, 619.0, 812.0, 1021.0):   # square partials: the metallic colour
        sq = pulse(f * 4.2, n, 0.5)
        for i in range(n):
            metal[i] += sq[i]
    x = add(scale(metal, 0.08), white(n, rng))
    x = biquad(biquad(x, "hp", 7000), "hp", 6000)
    return _done(mul(x, env_exp(n, 0.11 if open_ else 0.022)))


@functools.lru_cache(maxsize=None)
def shaker(variant=0):
    rng = _seeded("shaker", variant)
    n = n_of(0.09)
    x = biquad(biquad(white(n, rng), "hp", 5000), "lp", 11000)
    return _done(mul(x, env_exp(n, 0.025, attack=0.012)))


@functools.lru_cache(maxsize=None)
def crash(variant=0):
    rng = _seeded("crash", variant)
    n = n_of(2.0)
    x = biquad(white(n, rng), "hp", 4000)
    ring = [0.0] * n
    for f in (523.0, 790.0, 1130.0, 1587.0, 2310.0):
        s = sine(f * rng.uniform(0.98, 1.02), n)
        for i in range(n):
            ring[i] += s[i] * 0.05
    return _done(mul(add(x, ring), env_exp(n, 0.55, attack=0.002)))


@functools.lru_cache(maxsize=None)
def tom(midi, big=False):
    f = midi_hz(midi)
    n = n_of(0.9 if big else 0.5)
    rng = _seeded("tom", midi, big)
    body = mul(sine(sweep(n, f * 1.7, f, 0.04), n), env_exp(n, 0.35 if big else 0.18, attack=0.001))
    skin = mul(biquad(white(n, rng), "lp", 2500), env_exp(n, 0.02))
    x = add(body, scale(skin, 0.4))
    if big:
        x = drive(scale(x, 1.5), 1.2)
    return _done(x)


@functools.lru_cache(maxsize=None)
def woodblock(high=True):
    f = 1850.0 if high else 1250.0
    n = n_of(0.12)
    return _done(mul(add(sine(f, n), scale(sine(f * 2.7, n), 0.3)), env_exp(n, 0.022, attack=0.0005)))


@functools.lru_cache(maxsize=None)
def anvil(variant=0):
    rng = _seeded("anvil", variant)
    n = n_of(1.2)
    x = [0.0] * n
    for m, a, tau in ((1.0, 1.0, 0.5), (2.76, 0.6, 0.35), (5.4, 0.35, 0.2), (8.9, 0.2, 0.12)):
        s = mul(sine(420.0 * m * rng.uniform(0.99, 1.01), n), env_exp(n, tau))
        x = add(x, scale(s, a))
    x = add(x, scale(mul(biquad(white(n, rng), "hp", 3000), env_exp(n, 0.01)), 0.5))
    return _done(x)


# ---------------------------------------------------------------- voices (cached renders)

@functools.lru_cache(maxsize=None)
def bass(midi, dur, style):
    f = midi_hz(midi)
    n = n_of(dur + 0.05)
    if style == "pluck":
        x = add(saw(f, n), scale(sine(f, n), 0.8))
        env = adsr(n, 0.004, 0.12, 0.55, 0.05)
        cut = [180 + 1600 * math.exp(-i / (0.05 * SR)) for i in range(n)]
        x = mul(svf(x, cut, q=1.4), env)
    elif style == "drive":
        x = add(saw(f, n), scale(saw(f * 1.005, n), 0.8), scale(sine(f / 2, n), 0.6))
        env = adsr(n, 0.003, 0.08, 0.75, 0.04)
        cut = [220 + 2400 * math.exp(-i / (0.07 * SR)) for i in range(n)]
        x = drive(scale(svf(x, cut, q=1.8), 1.4), 1.6)
        x = mul(x, env)
    elif style == "bounce":
        x = add(pulse(f, n, 0.35), scale(sine(f, n), 1.0))
        env = adsr(n, 0.003, 0.1, 0.35, 0.04)
        x = mul(svf(x, 900.0, q=1.0), env)
    elif style == "growl":
        x = add(saw(f, n), scale(saw(f * 0.993, n), 0.9), scale(pulse(f / 2, n, 0.5), 0.7))
        lfo = [0.5 + 0.5 * math.sin(TAU_BEAT * i / SR) for i in range(n)]
        cut = [150 + 700 * v for v in lfo]
        x = drive(scale(svf(x, cut, q=2.2), 2.0), 2.0)
        x = mul(x, adsr(n, 0.01, 0.1, 0.85, 0.08))
    else:
        raise ValueError(style)
    return _done(x)


TAU_BEAT = 2.0 * math.pi * 3.0   # the growl bass's wobble, about three per second


@functools.lru_cache(maxsize=None)
def lead(midi, dur, style):
    f = midi_hz(midi)
    n = n_of(dur + 0.15)
    rng = _seeded("lead", midi, dur, style)
    if style == "square":
        fr = vibrato([f] * n, 5.5, 0.12, delay=0.18)
        x = add(pulse(fr, n, 0.3), scale(pulse([v * 1.003 for v in fr], n, 0.5), 0.5))
        env = adsr(n, 0.01, 0.1, 0.7, 0.12)
        x = mul(svf(x, [1200 + 2800 * e for e in env], q=1.0), env)
    elif style == "supersaw":
        fr = vibrato([f] * n, 6.0, 0.1, delay=0.25)
        x = [0.0] * n
        for d in (-0.012, -0.005, 0.0, 0.006, 0.013):
            x = add(x, saw([v * (1.0 + d) for v in fr], n, phase=rng.random()))
        env = adsr(n, 0.008, 0.15, 0.75, 0.1)
        x = mul(svf(x, [1500 + 4500 * e for e in env], q=0.9), env)
        x = scale(x, 0.35)
    elif style == "pluck":
        x = pluck(f, n, rng, damping=0.995, brightness=0.6)
        x = mul(x, adsr(n, 0.001, 0.05, 1.0, 0.06))
    elif style == "marimba":
        e = env_exp(n, 0.22 if f < 500 else 0.16, attack=0.001)
        x = mul(fm(f, n, 4.0, [1.6 * v * v for v in e]), e)
        x = add(x, scale(mul(sine(f * 3.9, n), env_exp(n, 0.02)), 0.3))
    elif style == "bell":
        e = env_exp(n, 0.5, attack=0.001)
        depth = 2.2 * min(1.0, 700.0 / f)      # fewer sidebands up high, none folded back
        x = mul(fm(f, n, 3.5, [depth * v for v in e]), e)
    elif style == "whistle":
        fr = vibrato([f] * n, 6.0, 0.25, delay=0.08)
        x = add(sine(fr, n), scale(sine([v * 2 for v in fr], n), 0.08))
        breath = biquad(white(n, rng), "bp", f * 2, q=3.0)
        x = mul(add(x, scale(breath, 0.1)), adsr(n, 0.04, 0.1, 0.8, 0.12))
    elif style == "brass":
        fr = vibrato([f] * n, 5.0, 0.15, delay=0.2)
        x = add(saw(fr, n), scale(saw([v * 1.006 for v in fr], n), 0.8), scale(saw([v * 0.5 for v in fr], n), 0.4))
        env = adsr(n, 0.05, 0.2, 0.8, 0.15)
        x = mul(svf(x, [f * (1.2 + 4.0 * e) for e in env], q=1.2), env)
        x = scale(x, 0.6)
    elif style == "strings":
        # Tremolo strings: several detuned saws, bowed in fast sixteenths.
        x = [0.0] * n
        for d in (-0.004, 0.0, 0.005):
            x = add(x, saw([f * (1.0 + d)] * n, n, phase=rng.random()))
        trem = [0.55 + 0.45 * math.cos(2 * math.pi * 7.0 * i / SR) for i in range(n)]
        x = mul(biquad(x, "lp", min(6000, f * 5)), mul(trem, adsr(n, 0.08, 0.1, 0.9, 0.15)))
        x = scale(x, 0.4)
    else:
        raise ValueError(style)
    return _done(x)


@functools.lru_cache(maxsize=None)
def pad(midis, dur, style):
    """A held chord. midis is a tuple of MIDI notes."""
    n = n_of(dur + 0.4)
    rng = _seeded("pad", midis, dur, style)
    x = [0.0] * n
    for m in midis:
        f = midi_hz(m)
        for d in (-0.006, 0.006):
            x = add(x, saw([f * (1.0 + d)] * n, n, phase=rng.random()))
    if style == "soft":
        env = adsr(n, 0.25, 0.3, 0.8, 0.4)
        x = mul(biquad(biquad(x, "lp", 1800), "lp", 2400), env)
    elif style == "choir":
        x = formants(x, [(700, 120, 1.0), (1150, 140, 0.55), (2700, 200, 0.2)])
        env = adsr(n, 0.5, 0.3, 0.85, 0.4)
        x = mul(x, env)
        x = scale(x, 2.0)
    elif style == "dark":
        env = adsr(n, 0.6, 0.5, 0.9, 0.4)
        x = mul(biquad(x, "lp", 700, q=1.2), env)
    else:
        raise ValueError(style)
    return _done(scale(x, 1.0 / max(1, len(midis))))


# ---------------------------------------------------------------- the sequencer

def loudest_window(x, window=0.05):
    """The highest RMS over windows of the given length (a simple loudness measure)."""
    w = n_of(window)
    best = 0.0
    for start in range(0, len(x) - w, w):
        seg = x[start:start + w]
        best = max(best, math.sqrt(sum(v * v for v in seg) / w))
    return best


class Song:
    """One loop: bars of 4 beats at a tempo, mixed into named buses."""

    BUSES = ("drums", "bass", "music", "wet")

    def __init__(self, bpm, bars, swing=0.0):
        self.beat = 60.0 / bpm
        self.bars = bars
        self.swing = swing
        self.n = n_of(bars * 4 * self.beat)
        self.bus = {name: [0.0] * self.n for name in self.BUSES}
        self.kicks = []

    def time(self, bar, beat):
        # Swing pushes every second eighth note late.
        frac = beat % 1.0
        if self.swing and abs(frac - 0.5) < 1e-6:
            beat += self.swing * 0.5
        return (bar * 4 + beat) * self.beat

    def put(self, sig, bar, beat, gain=1.0, bus="music", send=0.0):
        start = n_of(self.time(bar, beat))
        mix_at_sample(self.bus[bus], sig, start, gain, wrap=True)
        if send > 0:
            mix_at_sample(self.bus["wet"], sig, start, gain * send, wrap=True)
        if any(sig is kick(style) for style in ("punch", "boss", "soft")):
            self.kicks.append(start)   # the sidechain follows the kick drum

    def dur(self, beats):
        return round(beats * self.beat, 4)

    def duck(self, bus, depth=0.5, release=0.18):
        """Sidechain pump: the bus dips on every kick and swells back."""
        env = [1.0] * self.n
        r = n_of(release)
        for s in self.kicks:
            for i in range(r):
                j = (s + i) % self.n
                g = 1.0 - depth * (1.0 - i / r) ** 2
                if g < env[j]:
                    env[j] = g
        self.bus[bus] = mul(self.bus[bus], env)

    def master(self, reverb=("reverb", "-w", "60", "50", "90"), gains=None, peak_db=-6.0, rms_db=-17.5, echo=None):
        gains = gains or {}
        wet = self.bus["wet"]
        if echo:
            wet = echo_loop(wet, echo[0] * self.beat, echo[1])
        wet = sox_process_loop(wet, list(reverb))[: self.n]
        if len(wet) < self.n:
            wet = wet + [0.0] * (self.n - len(wet))
        out = [0.0] * self.n
        for name in ("drums", "bass", "music"):
            g = gains.get(name, 1.0)
            for i, v in enumerate(self.bus[name]):
                out[i] += v * g
        g = gains.get("wet", 1.0)
        for i, v in enumerate(wet):
            out[i] += v * g
        out = normalize(out, -1.0)
        # Filter and compressor run over two copies, keeping the second, so the loop's
        # first samples see the state its end leaves and nothing changes at the seam.
        out = biquad(out + out, "hp", 25.0)[self.n:]
        out = compress(out + out, threshold_db=-10.0, ratio=2.5, attack=0.005, release=0.15)[self.n:]
        out = drive(scale(out, 1.2), 1.1)
        # Level by loudness, not by peak: every loop sits at the same windowed RMS,
        # under the effects, and never peaks above peak_db.
        gain = db(rms_db) / loudest_window(out)
        return scale(out, min(gain, db(peak_db) / peak(out)))


def chord(root, kind="", octave=4):
    base = note(root + str(octave))
    steps = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "5": (0, 7, 12),
             "sus": (0, 5, 7)}[kind]
    return tuple(base + s for s in steps)


def seq_notes(song, bar, notes, voice, gain, bus="music", send=0.0, transpose=0):
    """notes: [(beat, beats, 'C5'), ...] placed in one bar with one voice."""
    for beat, beats, name in notes:
        song.put(voice(note(name) + transpose, song.dur(beats)), bar, beat, gain, bus, send)


# ---------------------------------------------------------------- the four loops

def music_menu():
    """Friendly and upbeat: G D Em C, plucked arpeggios, a square-wave tune."""
    s = Song(bpm=120, bars=12)
    prog = [("G", ""), ("D", ""), ("E", "m"), ("C", "")]
    roots = {"G": "G2", "D": "D2", "E": "E2", "C": "C2"}
    melody_b = [
        [(0, .5, "B4"), (.5, .5, "D5"), (1, 1, "G5"), (2, .5, "F#5"), (2.5, .5, "E5"), (3, 1, "D5")],
        [(0, .5, "A4"), (.5, .5, "D5"), (1, 1.5, "F#5"), (2.5, .5, "E5"), (3, .5, "D5"), (3.5, .5, "E5")],
        [(0, 1, "G5"), (1, .5, "E5"), (1.5, .5, "B4"), (2, 1, "E5"), (3, .5, "D5"), (3.5, .5, "B4")],
        [(0, .5, "C5"), (.5, .5, "E5"), (1, 1, "G5"), (2, 1, "A5"), (3, .5, "G5"), (3.5, .5, "F#5")],
    ]
    melody_c = [
        [(0, 1.5, "G5"), (1.5, .5, "B5"), (2, .5, "A5"), (2.5, .5, "G5"), (3, 1, "D5")],
        [(0, 1, "F#5"), (1, 1, "A5"), (2, 1, "D6"), (3, 1, "A5")],
        [(0, .5, "G5"), (.5, .5, "F#5"), (1, 1, "E5"), (2, .5, "B4"), (2.5, .5, "E5"), (3, 1, "G5")],
        [(0, 1, "E5"), (1, 1, "D5"), (2, .5, "C5"), (2.5, .5, "B4"), (3, 1, "A4")],
    ]
    for bar in range(s.bars):
        root, kind = prog[bar % 4]
        ch = chord(root, kind, 4 if root in "CDE" else 3)
        section = bar // 4
        # Harmony: a soft pad and a plucked arpeggio in eighths.
        s.put(pad(ch, s.dur(4), "soft"), bar, 0, 0.35, send=0.3)
        arp = [ch[0], ch[1], ch[2], ch[0] + 12, ch[2], ch[1], ch[2], ch[0] + 12]
        for k, m in enumerate(arp):
            s.put(lead(m + 12, s.dur(0.5), "pluck"), bar, 0.5 * k, 0.22 if k % 2 == 0 else 0.16, send=0.25)
        # Bass: root on the beat with a bounce to the octave.
        r = note(roots[root])
        for beat, m, g in ((0, r, 1.0), (1, r, 0.7), (1.5, r + 12, 0.5), (2, r, 0.9), (3, r + 7, 0.7),
                           (3.5, r + 12, 0.5)):
            s.put(bass(m, s.dur(0.45), "pluck"), bar, beat, 0.55 * g, bus="bass")
        # Drums.
        for beat in (0, 2):
            s.put(kick("soft"), bar, beat, 0.9, bus="drums")
        if section > 0:
            s.put(kick("soft"), bar, 2.5, 0.6, bus="drums")
        for beat in (1, 3):
            s.put(clap(bar % 3), bar, beat, 0.5, bus="drums", send=0.15)
        step = 0.25 if section > 0 else 0.5
        k = 0
        while k * step < 4:
            beat = k * step
            g = 0.22 if beat % 1 == 0.5 else 0.14
            s.put(hat(k % 4), bar, beat, g, bus="drums")
            k += 1
        if section == 1:
            seq_notes(s, bar, melody_b[bar % 4], lambda m, d: lead(m, d, "square"), 0.28, send=0.35)
        if section == 2:
            seq_notes(s, bar, melody_c[bar % 4], lambda m, d: lead(m, d, "square"), 0.28, send=0.35)
            seq_notes(s, bar, [(b, l, n) for b, l, n in melody_c[bar % 4]],
                      lambda m, d: lead(m, d, "bell"), 0.1, send=0.4, transpose=12)
    # A little fill into the top of the loop.
    for k, beat in enumerate((3.0, 3.25, 3.5, 3.75)):
        s.put(snare(k % 2), 11, beat, 0.25 + 0.08 * k, bus="drums", send=0.1)
    s.put(crash(0), 0, 0, 0.25, bus="drums", send=0.2)
    return s.master(gains={"wet": 0.8}, echo=(0.75, 0.3))


def music_spin():
    """Playful and bouncy: swung oom-pah bass, marimba tune, whistle on top."""
    s = Song(bpm=136, bars=16, swing=0.33)
    prog = [("F", ""), ("D", "m"), ("G", "m"), ("C", "7")]
    roots = {"F": "F2", "D": "D2", "G": "G2", "C": "C2"}
    tune = [
        [(0, .5, "C5"), (.5, .5, "F5"), (1, .5, "A5"), (1.5, .5, "F5"), (2, 1, "C6"), (3, .5, "A5"), (3.5, .5, "F5")],
        [(0, .5, "D5"), (.5, .5, "F5"), (1, 1, "A5"), (2, .5, "G5"), (2.5, .5, "F5"), (3, 1, "D5")],
        [(0, .5, "Bb4"), (.5, .5, "D5"), (1, .5, "G5"), (1.5, .5, "Bb5"), (2, .5, "A5"), (2.5, .5, "G5"),
         (3, .5, "F5"), (3.5, .5, "E5")],
        [(0, .5, "E5"), (.5, .5, "G5"), (1, 1, "C6"), (2, .5, "Bb5"), (2.5, .5, "A5"), (3, 1, "G5")],
        [(0, .5, "A5"), (.5, .5, "C6"), (1, .5, "A5"), (1.5, .5, "F5"), (2, .5, "C5"), (2.5, .5, "F5"),
         (3, 1, "A5")],
        [(0, .5, "D5"), (.5, .5, "F5"), (1, 1, "A5"), (2, .5, "G5"), (2.5, .5, "F5"), (3, 1, "D5")],
        [(0, .5, "Bb4"), (.5, .5, "D5"), (1, .5, "G5"), (1.5, .5, "Bb5"), (2, .5, "A5"), (2.5, .5, "G5"),
         (3, .5, "F5"), (3.5, .5, "E5")],
        [(0, .5, "G5"), (.5, .5, "E5"), (1, .5, "C5"), (1.5, .5, "E5"), (2, 1, "G5"), (3, 1, "C6")],
    ]
    whistle = [
        [(0, 2, "A5"), (2, 2, "C6")], [(0, 3, "A5"), (3, 1, "F5")],
        [(0, 2, "Bb5"), (2, 2, "D6")], [(0, 2, "C6"), (2, 1, "Bb5"), (3, 1, "G5")],
    ]
    for bar in range(s.bars):
        root, kind = prog[bar % 4]
        ch = chord(root, kind, 4)
        section = bar // 4
        r = note(roots[root])
        # Oom-pah: bass on 1 and 3, chord stabs on 2 and 4 (and a pickup).
        s.put(bass(r, s.dur(0.6), "bounce"), bar, 0, 0.6, bus="bass")
        s.put(bass(r + 7, s.dur(0.6), "bounce"), bar, 2, 0.55, bus="bass")
        if section >= 1:
            s.put(bass(r + 12, s.dur(0.3), "bounce"), bar, 3.5, 0.35, bus="bass")
        for beat in (1, 3):
            for m in ch[:3]:
                s.put(lead(m, s.dur(0.3), "marimba"), bar, beat, 0.12, send=0.15)
        if section in (1, 3):
            for m in ch[:3]:
                s.put(lead(m, s.dur(0.2), "marimba"), bar, 1.5, 0.07)
        # Drums: light kick, rim clicks, swung shaker, woodblock answers.
        s.put(kick("soft"), bar, 0, 0.75, bus="drums")
        s.put(kick("soft"), bar, 2, 0.6, bus="drums")
        if section >= 2:
            s.put(kick("soft"), bar, 2.5, 0.4, bus="drums")
        for beat in (1, 3):
            s.put(clap(bar % 2), bar, beat, 0.3, bus="drums", send=0.1)
        for k in range(8):
            s.put(shaker(k % 3), bar, 0.5 * k, 0.18 if k % 2 else 0.1, bus="drums")
        if bar % 2 == 1:
            s.put(woodblock(True), bar, 3.5, 0.22, bus="drums")
            s.put(woodblock(False), bar, 3.75, 0.18, bus="drums")
        # Tune: marimba from the second section, whistle over the last.
        if section in (1, 2):
            seq_notes(s, bar, tune[bar - 4], lambda m, d: lead(m, d, "marimba"), 0.34, send=0.25)
        if section == 3:
            seq_notes(s, bar, whistle[bar % 4], lambda m, d: lead(m, d, "whistle"), 0.22, send=0.35)
            seq_notes(s, bar, tune[(bar % 4) + 4], lambda m, d: lead(m, d, "marimba"), 0.16, send=0.2, transpose=-12)
    for k, beat in enumerate((2.0, 2.5, 3.0, 3.25, 3.5, 3.75)):
        s.put(tom(note("C3") + 12 - 2 * k), 15, beat, 0.3, bus="drums")
    return s.master(gains={"wet": 0.7}, echo=(0.75, 0.25))


def music_fight():
    """Driving, 140 bpm in A minor: four on the floor, saw bass in eighths, a saw lead."""
    s = Song(bpm=140, bars=16)
    prog = [("A", "m"), ("A", "m"), ("F", ""), ("G", "")]
    roots = {"A": "A1", "F": "F1", "G": "G1", "C": "C2"}
    riff = [
        [(0, .75, "E5"), (.75, .75, "D5"), (1.5, .5, "C5"), (2, 1, "A4"), (3, .5, "C5"), (3.5, .5, "D5")],
        [(0, .75, "E5"), (.75, .75, "G5"), (1.5, .5, "E5"), (2, 1.5, "A5"), (3.5, .5, "G5")],
        [(0, .75, "F5"), (.75, .75, "E5"), (1.5, .5, "C5"), (2, 1, "A4"), (3, .5, "C5"), (3.5, .5, "F5")],
        [(0, .75, "G5"), (.75, .75, "F5"), (1.5, .5, "D5"), (2, 1, "B4"), (3, .5, "D5"), (3.5, .5, "G5")],
    ]
    riff_hi = [
        [(0, .75, "A5"), (.75, .75, "G5"), (1.5, .5, "E5"), (2, .5, "C6"), (2.5, .5, "B5"), (3, 1, "A5")],
        [(0, .75, "E5"), (.75, .75, "G5"), (1.5, .5, "A5"), (2, 1.5, "E6"), (3.5, .5, "D6")],
        [(0, .75, "C6"), (.75, .75, "A5"), (1.5, .5, "F5"), (2, 1, "A5"), (3, .5, "C6"), (3.5, .5, "D6")],
        [(0, 1.5, "D6"), (1.5, .5, "B5"), (2, 1, "G5"), (3, 1, "B5")],
    ]
    for bar in range(s.bars):
        root, kind = prog[bar % 4]
        section = bar // 4
        r = note(roots[root]) + 12
        breakdown = bar in (12, 13)
        # Bass: driving eighths with an octave jump on the offbeats.
        for k in range(8):
            m = r + (12 if k % 2 else 0) if not breakdown else r
            if breakdown and k % 2:
                continue
            s.put(bass(m, s.dur(0.45 if not breakdown else 0.95), "drive"), bar, 0.5 * k, 0.5, bus="bass")
        # Power-chord stabs on the offbeats.
        if not breakdown:
            ch = chord(root, "5", 3)
            for beat in (0.5, 1.5, 2.5, 3.5):
                s.put(lead(ch[1], s.dur(0.22), "supersaw"), bar, beat, 0.13, send=0.1)
                s.put(lead(ch[0], s.dur(0.22), "supersaw"), bar, beat, 0.13)
        else:
            s.put(pad(chord(root, kind, 3), s.dur(4), "soft"), bar, 0, 0.5, send=0.4)
        # Drums.
        if not breakdown:
            for beat in range(4):
                s.put(kick("punch"), bar, beat, 1.0, bus="drums")
            for beat in (1, 3):
                s.put(snare(bar % 3), bar, beat, 0.6, bus="drums", send=0.12)
                s.put(clap(bar % 2), bar, beat, 0.25, bus="drums")
            for k in range(16):
                beat = 0.25 * k
                if k % 4 == 2:
                    s.put(hat(k % 3, open_=True), bar, beat, 0.14, bus="drums")
                else:
                    s.put(hat(k % 4), bar, beat, 0.16 if k % 2 == 0 else 0.1, bus="drums")
        else:
            s.put(kick("punch"), bar, 0, 1.0, bus="drums")
            if bar == 13:
                for k in range(16):   # the build: a snare roll that swells back into the drop
                    s.put(snare(k % 3), bar, 0.25 * k, 0.15 + 0.035 * k, bus="drums", send=0.1)
            for k in range(8):
                s.put(hat(k % 4), bar, 0.5 * k, 0.12, bus="drums")
        if section == 1 or bar in (14, 15):
            seq_notes(s, bar, riff[bar % 4], lambda m, d: lead(m, d, "supersaw"), 0.3, send=0.25)
        if section == 2:
            seq_notes(s, bar, riff_hi[bar % 4], lambda m, d: lead(m, d, "supersaw"), 0.3, send=0.25)
            # Sixteenth arpeggio under the high riff.
            ch = chord(root, kind, 4)
            pattern = [ch[0], ch[1], ch[2], ch[1]]
            for k in range(16):
                s.put(lead(pattern[k % 4] + 12, s.dur(0.2), "pluck"), bar, 0.25 * k, 0.12)
        if breakdown:
            seq_notes(s, bar, [(0, 4, {"A": "E5", "F": "C5", "G": "D5"}[root])],
                      lambda m, d: lead(m, d, "supersaw"), 0.12, send=0.5)
        if bar % 4 == 0:
            s.put(crash(bar // 4 % 2), bar, 0, 0.22 if not breakdown else 0.3, bus="drums", send=0.2)
    s.duck("bass", depth=0.45)
    s.duck("music", depth=0.35)
    return s.master(gains={"wet": 0.7, "drums": 1.0})


def music_boss():
    """Dark and heavy, D phrygian at 104 bpm: taiko toms, growling bass, choir, brass."""
    s = Song(bpm=104, bars=12)
    prog = [("D", "m"), ("Eb", ""), ("D", "m"), ("C", ""), ("D", "m"), ("Eb", ""), ("Bb", ""), ("A", "")]
    roots = {"D": "D2", "Eb": "Eb2", "C": "C2", "Bb": "Bb1", "A": "A1"}
    motif = [
        [(0, 1.5, "D4"), (1.5, .5, "F4"), (2, 1, "E4"), (3, 1, "Eb4")],
        [(0, 2, "D4"), (2, 1, "Bb3"), (3, 1, "C4")],
        [(0, 1.5, "D4"), (1.5, .5, "F4"), (2, 1, "A4"), (3, 1, "G4")],
        [(0, 3, "C#4"), (3, 1, "E4")],
    ]
    for bar in range(s.bars):
        root, kind = prog[bar % 8]
        section = bar // 4
        r = note(roots[root])
        # The drone and the choir.
        s.put(pad(chord(root, kind, 3), s.dur(4), "choir"), bar, 0, 0.45, send=0.5)
        s.put(pad((r, r + 7), s.dur(4), "dark"), bar, 0, 0.6, bus="bass")
        # Growling bass ostinato in eighths with a chromatic lean.
        for k in range(8):
            m = r + (1 if k == 7 and root == "D" else 0) + (12 if k in (3, 6) else 0)
            s.put(bass(m, s.dur(0.45), "growl"), bar, 0.5 * k, 0.32, bus="bass")
        # Drums: half time; big toms lead the first section.
        s.put(kick("boss"), bar, 0, 1.0, bus="drums")
        s.put(kick("boss"), bar, 1.5, 0.7, bus="drums")
        if section >= 1:
            s.put(kick("boss"), bar, 2.75, 0.6, bus="drums")
            s.put(kick("boss"), bar, 3.25, 0.7, bus="drums")
            s.put(snare(bar % 2, "big"), bar, 2, 0.7, bus="drums", send=0.35)
            for k in range(8):
                s.put(hat(k % 4), bar, 0.5 * k, 0.1 if k % 2 else 0.14, bus="drums")
        for beat, m, g in ((0, "D2", 0.8), (0.75, "D2", 0.4), (1, "A1", 0.6), (2, "D2", 0.7), (3, "F2", 0.5),
                           (3.5, "D2", 0.55)):
            if section == 0 or beat in (0, 3):
                s.put(tom(note(m), big=True), bar, beat, g * (0.9 if section == 0 else 0.6), bus="drums", send=0.25)
        if bar % 4 == 3:
            s.put(anvil(bar % 2), bar, 3.5, 0.22, bus="drums", send=0.4)
        if section >= 1:
            seq_notes(s, bar, motif[bar % 4], lambda m, d: lead(m, d, "brass"), 0.4, send=0.35)
            seq_notes(s, bar, motif[bar % 4], lambda m, d: lead(m, d, "brass"), 0.22, send=0.2, transpose=-12)
        if section == 2:
            top = {"D": "A5", "Eb": "Bb5", "C": "G5", "Bb": "F5", "A": "C#6"}[root]
            s.put(lead(note(top), s.dur(4), "strings"), bar, 0, 0.3, send=0.4)
            s.put(lead(note(top) - 5, s.dur(4), "strings"), bar, 0, 0.22, send=0.3)
    # A tom fill into the top of the loop.
    for k, beat in enumerate((2.0, 2.5, 3.0, 3.25, 3.5, 3.75)):
        s.put(tom(note("D2") + 7 - k, big=True), 11, beat, 0.5 + 0.06 * k, bus="drums", send=0.3)
    s.put(crash(1), 0, 0, 0.3, bus="drums", send=0.3)
    return s.master(reverb=("reverb", "-w", "80", "40", "100", "100", "20"), gains={"wet": 0.9}, peak_db=-6.0)


TRACKS = {
    "music_menu": music_menu,
    "music_spin": music_spin,
    "music_fight": music_fight,
    "music_boss": music_boss,
}
