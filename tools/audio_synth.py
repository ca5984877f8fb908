"""Small sound-synthesis kit for the game's generated audio (standard library only).

Signals are plain lists of floats at a fixed sample rate. Everything here is
deterministic: noise comes from random.Random instances seeded by the caller.
"""

import array
import math
import os
import random
import subprocess
import tempfile

SR = 32000
TAU = 2.0 * math.pi


# ---------------------------------------------------------------- basics

def n_of(seconds, sr=SR):
    return max(0, int(round(seconds * sr)))


def silence(seconds, sr=SR):
    return [0.0] * n_of(seconds, sr)


def mix(dst, src, at=0.0, gain=1.0, sr=SR, wrap=False):
    """Adds src into dst starting at `at` seconds. Grows dst unless wrap, in which
    case what runs past the end comes back in at the start (for seamless loops)."""
    start = n_of(at, sr)
    n = len(dst)
    if wrap:
        for i, v in enumerate(src):
            dst[(start + i) % n] += v * gain
        return dst
    need = start + len(src)
    if need > n:
        dst.extend([0.0] * (need - n))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def mix_at_sample(dst, src, start, gain=1.0, wrap=True):
    n = len(dst)
    if wrap:
        end = start + len(src)
        if start >= 0 and end <= n:
            for i, v in enumerate(src):
                dst[start + i] += v * gain
        else:
            for i, v in enumerate(src):
                dst[(start + i) % n] += v * gain
    else:
        for i, v in enumerate(src):
            j = start + i
            if 0 <= j < n:
                dst[j] += v * gain
    return dst


def scale(x, g):
    return [v * g for v in x]


def mul(x, env):
    return [a * b for a, b in zip(x, env)]


def add(*signals):
    n = max(len(s) for s in signals)
    out = [0.0] * n
    for s in signals:
        for i, v in enumerate(s):
            out[i] += v
    return out


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def normalize(x, db=-1.0):
    p = peak(x)
    if p <= 0:
        return list(x)
    return scale(x, (10 ** (db / 20.0)) / p)


def pad_to(x, seconds, sr=SR):
    n = n_of(seconds, sr)
    return x + [0.0] * (n - len(x)) if len(x) < n else x


def fade(x, fade_in=0.002, fade_out=0.02, sr=SR):
    out = list(x)
    a = min(len(out), n_of(fade_in, sr))
    for i in range(a):
        out[i] *= i / a
    b = min(len(out), n_of(fade_out, sr))
    for i in range(b):
        out[len(out) - 1 - i] *= i / b
    return out


def trim_tail(x, threshold=1e-4, keep=0.02, sr=SR):
    i = len(x) - 1
    while i > 0 and abs(x[i]) < threshold:
        i -= 1
    return x[: min(len(x), i + n_of(keep, sr))]


def db(v):
    return 10 ** (v / 20.0)


def midi_hz(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """'C4', 'F#3', 'Bb2' to a MIDI number."""
    base = NOTE_INDEX[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        base += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return base + 12 * (int(rest) + 1)


def hz(name):
    return midi_hz(note(name))


# ---------------------------------------------------------------- control curves

def line(n, a, b):
    if n <= 1:
        return [float(a)] * n
    step = (b - a) / (n - 1)
    return [a + step * i for i in range(n)]


def expcurve(n, a, b):
    """Exponential glide from a to b (both > 0) over n samples."""
    if n <= 1:
        return [float(a)] * n
    r = (b / a) ** (1.0 / (n - 1))
    out = [0.0] * n
    v = a
    for i in range(n):
        out[i] = v
        v *= r
    return out


def sweep(n, a, b, tau, sr=SR):
    """Starts at a and settles exponentially towards b with time constant tau."""
    k = math.exp(-1.0 / (tau * sr))
    out = [0.0] * n
    d = a - b
    for i in range(n):
        out[i] = b + d
        d *= k
    return out


def env_exp(n, tau, sr=SR, attack=0.0):
    k = math.exp(-1.0 / max(1e-6, tau * sr))
    a = n_of(attack, sr)
    out = [0.0] * n
    v = 1.0
    for i in range(n):
        if i < a:
            out[i] = i / a
        else:
            out[i] = v
            v *= k
    return out


def adsr(n, a, d, s, r, sr=SR):
    """Attack, decay, sustain level, release; the release ends the n samples."""
    na, nd, nr = n_of(a, sr), n_of(d, sr), n_of(r, sr)
    out = [0.0] * n
    rel_start = max(0, n - nr)
    for i in range(n):
        if i < na:
            v = i / na
        elif i < na + nd:
            v = 1.0 - (1.0 - s) * (i - na) / nd
        else:
            v = s
        if i >= rel_start and nr > 0:
            v *= 1.0 - (i - rel_start) / nr
        out[i] = v
    return out


def vibrato(freqs, rate, depth_semitones, delay=0.0, sr=SR):
    d0 = n_of(delay, sr)
    out = list(freqs)
    for i in range(len(out)):
        if i > d0:
            ramp = min(1.0, (i - d0) / (0.15 * sr))
            out[i] *= 2 ** (depth_semitones * ramp * math.sin(TAU * rate * (i - d0) / sr) / 12.0)
    return out


def const(n, v):
    return [float(v)] * n


# ---------------------------------------------------------------- oscillators

def _freqs(freq, n):
    return freq if isinstance(freq, list) else [float(freq)] * n


def sine(freq, n, sr=SR, phase=0.0):
    f = _freqs(freq, n)
    out = [0.0] * n
    ph = phase
    sin = math.sin
    k = TAU / sr
    for i in range(n):
        out[i] = sin(ph)
        ph += k * f[i]
    return out


def _blep(t, dt):
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def saw(freq, n, sr=SR, phase=0.0):
    f = _freqs(freq, n)
    out = [0.0] * n
    ph = phase % 1.0
    for i in range(n):
        dt = f[i] / sr
        out[i] = 2.0 * ph - 1.0 - _blep(ph, dt)
        ph += dt
        if ph >= 1.0:
            ph -= 1.0
    return out


def pulse(freq, n, width=0.5, sr=SR, phase=0.0):
    f = _freqs(freq, n)
    w = width if isinstance(width, list) else [width] * n
    out = [0.0] * n
    ph = phase % 1.0
    for i in range(n):
        dt = f[i] / sr
        pw = w[i]
        v = 1.0 if ph < pw else -1.0
        v += _blep(ph, dt)
        v -= _blep((ph - pw) % 1.0, dt)
        out[i] = v
        ph += dt
        if ph >= 1.0:
            ph -= 1.0
    return out


def triangle(freq, n, sr=SR, phase=0.0):
    f = _freqs(freq, n)
    out = [0.0] * n
    ph = phase % 1.0
    for i in range(n):
        out[i] = 4.0 * abs(ph - 0.5) - 1.0
        ph += f[i] / sr
        if ph >= 1.0:
            ph -= 1.0
    return out


def fm(freq, n, ratio, index, sr=SR):
    """Two-operator FM; index is a float or a per-sample list."""
    f = _freqs(freq, n)
    idx = index if isinstance(index, list) else [index] * n
    out = [0.0] * n
    pc = pm = 0.0
    k = TAU / sr
    sin = math.sin
    for i in range(n):
        out[i] = sin(pc + idx[i] * sin(pm))
        pc += k * f[i]
        pm += k * f[i] * ratio
    return out


def white(n, rng):
    u = rng.uniform
    return [u(-1.0, 1.0) for _ in range(n)]


def brown(n, rng, leak=0.995):
    out = [0.0] * n
    v = 0.0
    u = rng.uniform
    for i in range(n):
        v = v * leak + u(-1.0, 1.0) * 0.1
        out[i] = v
    return normalize(out, 0.0) if n else out


def partials(partial_list, n, sr=SR, rng=None):
    """Sum of decaying sines: partial_list = [(freq, amp, tau), ...] (metal, bells, glass)."""
    out = [0.0] * n
    for f, a, tau in partial_list:
        ph = rng.uniform(0, TAU) if rng else 0.0
        s = sine(f, n, sr, ph)
        e = env_exp(n, tau, sr)
        for i in range(n):
            out[i] += s[i] * e[i] * a
    return out


def pluck(freq, n, rng, damping=0.996, brightness=0.5, sr=SR):
    """Karplus-Strong plucked string, tuned exactly: the loop's averaging filter
    delays half a sample, an allpass supplies the fraction the delay line cannot."""
    period = sr / freq - 0.5
    length = max(2, int(period))
    frac = period - length
    if frac < 0.1:                 # keep the allpass away from its unstable corner
        length -= 1
        frac += 1.0
    c = (1.0 - frac) / (1.0 + frac)
    buf = white(length, rng)
    mean = sum(buf) / length
    buf = [v - mean for v in buf]          # no DC: the loop would keep it for ever
    # A softer excitation for a rounder tone.
    for _ in range(int((1.0 - brightness) * 4)):
        buf = [0.5 * (buf[i] + buf[i - 1]) for i in range(length)]
    out = [0.0] * n
    j = 0
    prev = ap_x = ap_y = 0.0
    for i in range(n):
        v = buf[j]
        out[i] = v
        avg = 0.5 * (v + prev)
        prev = v
        ap = c * avg + ap_x - c * ap_y
        ap_x, ap_y = avg, ap
        buf[j] = damping * ap
        j += 1
        if j == length:
            j = 0
    return out


# ---------------------------------------------------------------- filters

def lowpass1(x, cutoff, sr=SR):
    a = 1.0 - math.exp(-TAU * cutoff / sr)
    out = [0.0] * len(x)
    y = 0.0
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = y
    return out


def highpass1(x, cutoff, sr=SR):
    low = lowpass1(x, cutoff, sr)
    return [a - b for a, b in zip(x, low)]


def biquad(x, kind, f, q=0.707, gain_db=0.0, sr=SR):
    """RBJ cookbook biquad: 'lp', 'hp', 'bp' (0 dB peak), 'peak', 'notch'."""
    w = TAU * min(f, sr * 0.49) / sr
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2.0 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    elif kind == "bp":
        b0, b1, b2 = alpha, 0.0, -alpha
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    elif kind == "notch":
        b0, b1, b2 = 1.0, -2 * cw, 1.0
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    elif kind == "peak":
        A = 10 ** (gain_db / 40.0)
        b0, b1, b2 = 1 + alpha * A, -2 * cw, 1 - alpha * A
        a0, a1, a2 = 1 + alpha / A, -2 * cw, 1 - alpha / A
    else:
        raise ValueError(kind)
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def svf(x, cutoff, q=0.707, mode="lp", sr=SR):
    """State-variable filter (trapezoidal); cutoff is a float or a per-sample list."""
    n = len(x)
    cut = cutoff if isinstance(cutoff, list) else [cutoff] * n
    k = 1.0 / q
    out = [0.0] * n
    ic1 = ic2 = 0.0
    g = a1 = a2 = a3 = 0.0
    tan = math.tan
    pi_sr = math.pi / sr
    lim = sr * 0.45
    for i in range(n):
        if (i & 7) == 0:
            fc = cut[i]
            fc = 20.0 if fc < 20.0 else (lim if fc > lim else fc)
            g = tan(pi_sr * fc)
            a1 = 1.0 / (1.0 + g * (g + k))
            a2 = g * a1
            a3 = g * a2
        v0 = x[i]
        v3 = v0 - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "lp":
            out[i] = v2
        elif mode == "bp":
            out[i] = v1
        elif mode == "hp":
            out[i] = v0 - k * v1 - v2
        else:
            raise ValueError(mode)
    return out


def formants(x, partial_list, sr=SR):
    """Parallel resonators [(freq, bandwidth, gain), ...]: vowel colour for grunts."""
    out = [0.0] * len(x)
    for f, bw, g in partial_list:
        y = biquad(x, "bp", f, q=max(0.5, f / bw), sr=sr)
        for i, v in enumerate(y):
            out[i] += v * g
    return out


def drive(x, amount):
    t = math.tanh
    norm = 1.0 / t(amount) if amount > 0 else 1.0
    return [t(v * amount) * norm for v in x]


def crush(x, step):
    """Sample-and-hold every `step` samples: a crunchy, broken texture."""
    out = [0.0] * len(x)
    held = 0.0
    for i, v in enumerate(x):
        if i % step == 0:
            held = v
        out[i] = held
    return out


def echo_loop(x, delay_s, feedback, sr=SR, passes=6):
    """Feedback delay on a looping signal: the echo wraps around the loop point."""
    n = len(x)
    d = n_of(delay_s, sr)
    out = list(x)
    tap = list(x)
    for _ in range(passes):
        tap = [tap[(i - d) % n] * feedback for i in range(n)]
        for i in range(n):
            out[i] += tap[i]
    return out


def compress(x, threshold_db=-12.0, ratio=3.0, attack=0.003, release=0.12, sr=SR):
    thr = db(threshold_db)
    ka = math.exp(-1.0 / (attack * sr))
    kr = math.exp(-1.0 / (release * sr))
    env = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        a = abs(v)
        env = ka * env + (1 - ka) * a if a > env else kr * env + (1 - kr) * a
        if env > thr:
            gain = (thr * (env / thr) ** (1.0 / ratio)) / env
        else:
            gain = 1.0
        out[i] = v * gain
    return out


# ---------------------------------------------------------------- files

def write_raw(path, x):
    with open(path, "wb") as f:
        array.array("f", x).tofile(f)


def read_raw(path):
    a = array.array("f")
    with open(path, "rb") as f:
        a.frombytes(f.read())
    return list(a)


RAW = ["-t", "raw", "-e", "floating-point", "-b", "32", "-c", "1"]


def run_sox(args):
    """Runs sox and fails loudly with its message; clipping warnings are shown too."""
    done = subprocess.run(["sox", "-R"] + args, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        raise RuntimeError("sox " + " ".join(args) + "\n" + done.stderr)
    if "clipped" in done.stderr:
        print("sox:", done.stderr.strip())


def sox_process(x, effects, sr=SR):
    """Runs x through a sox effects chain and returns the result at the same rate."""
    with tempfile.TemporaryDirectory() as tmp:
        src, dst = os.path.join(tmp, "in.raw"), os.path.join(tmp, "out.raw")
        write_raw(src, x)
        run_sox(["-r", str(sr)] + RAW + [src] + ["-r", str(sr)] + RAW + [dst] + list(effects))
        return read_raw(dst)


def sox_process_loop(x, effects, sr=SR):
    """sox effects on a loop: three copies in a row, keep the middle, so tails
    (reverb, echo) wrap around the loop point as they would when it repeats."""
    n = len(x)
    y = sox_process(x + x + x, effects, sr)
    return y[n:2 * n]


def encode_ogg(x, path, effects=(), sr=SR, quality=3):
    """Writes x as mono Ogg Vorbis through sox, after an optional effects chain."""
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.raw")
        write_raw(src, x)
        run_sox(["-r", str(sr)] + RAW + [src, "-r", str(sr), "-c", "1", "-C", str(quality), path] + list(effects))


def load_file(src, effects=(), sr=SR):
    """Reads any sound file sox knows (through an optional effects chain) as a mono signal."""
    with tempfile.TemporaryDirectory() as tmp:
        dst = os.path.join(tmp, "out.raw")
        run_sox([src, "-r", str(sr)] + RAW + [dst] + list(effects))
        return read_raw(dst)


def rng_for(name):
    """A generator seeded from a clip name, so each clip is repeatable on its own."""
    seed = 0
    for ch in name:
        seed = (seed * 131 + ord(ch)) % 2147483647
    return random.Random(seed)
