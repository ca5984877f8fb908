"""The game's sound effects, each built from a few synthesised layers.

Every builder takes the clip's own random generator and returns a mono signal at
audio_synth.SR. Levels inside a clip are relative; the generator normalises each
file afterwards.
"""

import math

from audio_synth import (SR, add, adsr, biquad, brown, crush, drive, env_exp, expcurve, fade, formants, fm, hz,
                         line, lowpass1, mix, mul, n_of, normalize, partials, pulse, saw, scale, sine,
                         svf, sweep, triangle, vibrato, white)


# ---------------------------------------------------------------- layers

def tail(x):
    """A short fade on a layer's last samples, so a decay cut off at its end never clicks."""
    return fade(x, 0.0, min(0.01, len(x) / SR / 4))


def thud(f0, f1, dur, tau, rng=None, click=0.0, tau_pitch=0.04):
    """A body blow: a sine that drops in pitch fast, with an optional noise click."""
    n = n_of(dur)
    body = mul(sine(sweep(n, f0, f1, tau_pitch), n), env_exp(n, tau, attack=0.001))
    if click > 0 and rng is not None:
        c = mul(biquad(white(n, rng), "lp", 3000), env_exp(n, 0.006))
        body = add(body, scale(c, click))
    return tail(body)


def noise_burst(dur, tau, rng, lp=None, hp=None, attack=0.0005):
    n = n_of(dur)
    x = white(n, rng)
    if hp:
        x = biquad(x, "hp", hp)
    if lp:
        x = biquad(x, "lp", lp)
    return tail(normalize(mul(x, env_exp(n, tau, attack=attack)), 0.0))


def crunch(dur, rng, center=1800.0, step=3, tau=0.03):
    """Broken, gritty noise: the crack of a landed blow."""
    n = n_of(dur)
    x = crush(white(n, rng), step)
    x = biquad(x, "bp", center, q=0.9)
    x = drive(scale(normalize(x, 0.0), 2.0), 2.0)
    return tail(mul(x, env_exp(n, tau, attack=0.0008)))


def punch(x, amount=2.5):
    """Saturates a normalised mix: transients give up a little peak, the body comes forward."""
    return drive(normalize(x, 0.0), amount)


def bell_env(n, peak_at=0.6):
    """A smooth swell that peaks at peak_at of the length (for whooshes)."""
    p = max(1, int(n * peak_at))
    out = [0.0] * n
    for i in range(n):
        if i < p:
            t = i / p
            out[i] = math.sin(0.5 * math.pi * t) ** 2
        else:
            t = (i - p) / max(1, n - p)
            out[i] = math.cos(0.5 * math.pi * t) ** 2
    return out


def whoosh(dur, f_lo, f_hi, rng, q=1.6, peak_at=0.6, body=0.0):
    """Air pushed aside: band-passed noise whose band rises with the swing's speed."""
    n = n_of(dur)
    env = bell_env(n, peak_at)
    cut = [f_lo + (f_hi - f_lo) * e for e in env]
    x = svf(white(n, rng), cut, q=q, mode="bp")
    if body > 0:
        x = add(normalize(x, 0.0), scale(normalize(svf(brown(n, rng), [c * 0.3 for c in cut], q=1.0, mode="lp"), 0.0),
                                          body))
    return normalize(mul(x, env), 0.0)


def grunt(f0, f1, dur, vowel, rng, rough=0.3, attack=0.015):
    """A short voiced grunt: a buzzing glottal source through vowel formants."""
    n = n_of(dur)
    f = expcurve(n, f0, f1)
    jitter = lowpass1(white(n, rng), 30.0)
    f = [v * (1.0 + 0.06 * j) for v, j in zip(f, jitter)]
    src = saw(f, n)
    src = add(src, scale(mul(white(n, rng), lowpass1([abs(v) for v in src], 200)), rough))
    x = formants(src, vowel)
    env = adsr(n, attack, dur * 0.3, 0.6, dur * 0.5)
    return normalize(mul(x, env), 0.0)


VOWEL_UH = [(620, 90, 1.0), (1180, 110, 0.5), (2550, 160, 0.18)]
VOWEL_OH = [(480, 80, 1.0), (850, 100, 0.55), (2450, 160, 0.12)]
VOWEL_AH = [(750, 100, 1.0), (1220, 120, 0.6), (2600, 170, 0.2)]
VOWEL_EH = [(560, 90, 1.0), (1700, 130, 0.45), (2500, 170, 0.2)]
VOWEL_OO = [(350, 70, 1.0), (800, 90, 0.4), (2300, 150, 0.08)]

BAR_MODES = [1.0, 2.756, 5.404, 8.933, 13.34]
PLATE_MODES = [1.0, 1.593, 2.136, 2.296, 2.653, 2.918, 3.6, 4.06]


def metal(base, rng, tau=0.4, modes=PLATE_MODES, bright=0.7, n_dur=None):
    dur = n_dur if n_dur else tau * 5
    n = n_of(dur)
    partial_list = []
    for i, m in enumerate(modes):
        partial_list.append((base * m * (1.0 + rng.uniform(-0.01, 0.01)), bright ** i, tau * (1.0 - 0.08 * i)))
    return tail(normalize(partials(partial_list, n, rng=rng), 0.0))


def rattle(dur, rng, count=14, lo=2500, hi=6500, tau=0.012, spread=1.0):
    """Loose links knocking against each other: many tiny metal clinks."""
    out = [0.0] * n_of(dur)
    for k in range(count):
        t = (k / count) ** spread * dur * 0.85 + rng.uniform(0, 0.01)
        f = rng.uniform(lo, hi)
        clink = tail(partials([(f, 1.0, tau), (f * 1.51, 0.5, tau * 0.7), (f * 2.23, 0.2, tau * 0.5)], n_of(tau * 6),
                              rng=rng))
        mix(out, clink, t, gain=rng.uniform(0.4, 1.0) * (1.0 - 0.5 * k / count))
    return normalize(out[: n_of(dur)], 0.0)


def rumble(dur, rng, cutoff=90.0, tau=0.8, attack=0.02):
    n = n_of(dur)
    x = biquad(biquad(brown(n, rng, 0.999), "lp", cutoff, q=0.9), "lp", cutoff * 1.5)
    return tail(mul(normalize(x, 0.0), env_exp(n, tau, attack=attack)))


def tone(freq, dur, shape="sine", a=0.003, d=0.05, s=0.7, r=0.05, width=0.5):
    n = n_of(dur)
    if shape == "sine":
        x = sine(freq, n)
    elif shape == "tri":
        x = triangle(freq, n)
    elif shape == "saw":
        x = saw(freq, n)
    elif shape == "square":
        x = pulse(freq, n, width)
    else:
        raise ValueError(shape)
    return mul(x, adsr(n, a, d, s, r))


def bell(freq, dur, tau=0.4, index=2.5, ratio=3.5):
    n = n_of(dur)
    e = env_exp(n, tau, attack=0.001)
    return tail(mul(fm(freq, n, ratio, [index * v for v in e]), e))


def brass(freq, dur, bright=1.0, vib=0.15, a=0.04, r=0.12):
    """Brass-like: a saw whose filter opens with the attack, with a little vibrato."""
    n = n_of(dur)
    f = vibrato([freq] * n, 5.5, vib, delay=0.12)
    x = add(saw(f, n), scale(saw([v * 1.004 for v in f], n), 0.7))
    env = adsr(n, a, 0.15, 0.8, r)
    cut = [freq * (1.5 + 6.0 * bright * e) for e in env]
    return mul(svf(x, cut, q=1.1), env)


# ---------------------------------------------------------------- deaths

def enemy_dead(rng, variant):
    params = [
        # thud f0, f1, grunt f0, f1, vowel, crunch centre, grunt delay
        (150, 48, 170, 110, VOWEL_UH, 1700, 0.035),
        (130, 42, 140, 90, VOWEL_AH, 1300, 0.05),
        (175, 55, 210, 135, VOWEL_EH, 2300, 0.025),
    ][variant]
    f0, f1, g0, g1, vowel, crunch_c, gdelay = params
    out = []
    mix(out, thud(f0, f1, 0.35, 0.09, rng, click=0.5), 0.0, 1.0)
    mix(out, crunch(0.12, rng, crunch_c, step=2 + variant, tau=0.025), 0.004, 0.55)
    mix(out, grunt(g0, g1, 0.32 + 0.05 * variant, vowel, rng), gdelay, 0.8)
    if variant == 1:
        mix(out, crunch(0.08, rng, 900, step=4, tau=0.02), 0.09, 0.3)      # a second crack
    if variant == 2:
        mix(out, noise_burst(0.1, 0.02, rng, lp=5000, hp=1500), 0.0, 0.25)  # a slap
    return fade(punch(out, 2.0), 0.001, 0.04)


def player_dead(rng, variant):
    out = []
    g0, g1, vowel = [(150, 70, VOWEL_OH), (125, 60, VOWEL_AH)][variant]
    mix(out, thud(120, 40, 0.45, 0.12, rng, click=0.6), 0.0, 1.0)
    mix(out, crunch(0.15, rng, 1200, step=3, tau=0.035), 0.003, 0.45)
    # The groan: a long falling voice, slower and lower than an enemy's grunt.
    mix(out, grunt(g0, g1, 0.95, vowel, rng, rough=0.45, attack=0.06), 0.06, 0.5)
    # The fall: the body hits the ground, then a smaller bounce.
    fall = 0.42 + 0.08 * variant
    mix(out, thud(90, 32, 0.5, 0.14, rng, click=0.35), fall, 0.9)
    mix(out, noise_burst(0.25, 0.06, rng, lp=900), fall, 0.35)
    mix(out, thud(80, 35, 0.3, 0.07, rng, click=0.2), fall + 0.16, 0.4)
    return fade(out, 0.001, 0.1)


def boss_dead(rng, variant):
    out = []
    base = [1.0, 0.85][variant]
    mix(out, thud(110 * base, 30, 0.9, 0.25, rng, click=0.8), 0.0, 1.0)
    crash = noise_burst(1.4, 0.35, rng, lp=6000 * base, hp=200)
    mix(out, drive(scale(crash, 2.0), 1.5), 0.005, 0.5)
    mix(out, crunch(0.25, rng, 1000, step=4, tau=0.06), 0.0, 0.6)
    mix(out, rumble(3.0, rng, 70 * base, tau=0.9), 0.02, 1.0)
    mix(out, grunt(110 * base, 45, 1.2, VOWEL_AH if variant == 0 else VOWEL_OH, rng, rough=0.6), 0.05, 0.45)
    # Debris settling.
    for k in range(6):
        t = 0.35 + 0.22 * k + rng.uniform(0, 0.08)
        mix(out, thud(rng.uniform(90, 160), 40, 0.2, 0.05, rng, click=0.4), t, 0.35 / (1 + 0.3 * k))
    if variant == 1:
        mix(out, metal(180, rng, tau=0.6, bright=0.6), 0.01, 0.25)       # armour hits the ground
        mix(out, thud(80, 28, 0.8, 0.2, rng, click=0.5), 0.55, 0.8)
    return fade(out, 0.001, 0.5)


# ---------------------------------------------------------------- interface and wheel

def click(rng):
    n = n_of(0.06)
    pop = mul(sine(expcurve(n, 1500, 520), n), env_exp(n, 0.012, attack=0.0005))
    tick = noise_burst(0.01, 0.002, rng, lp=9000, hp=2500)
    return fade(add(pop, scale(tick, 0.35)), 0.0005, 0.01)


def spin_tach(rng):
    """The wheel's pawl over its pegs: quick at first, easing off towards the end."""
    out = [0.0] * n_of(1.55)
    t = 0.0
    k = 0
    while t < 1.45:
        f = 2100 + (300 if k % 2 else 0) + rng.uniform(-60, 60)
        peg = add(noise_burst(0.02, 0.0025, rng, lp=8000, hp=1800),
                  scale(partials([(f, 1.0, 0.006), (f * 2.3, 0.4, 0.004)], n_of(0.03), rng=rng), 0.7),
                  scale(thud(700, 400, 0.03, 0.006), 0.4))
        mix(out, peg, t, 0.9 - 0.3 * t / 1.45)
        t += 0.045 + 0.055 * (t / 1.45) ** 2
        k += 1
    return fade(punch(out, 2.5), 0.001, 0.05)


def _notes(seq, voice, gap=0.0):
    out = []
    t = 0.0
    for name, dur, vol in seq:
        if name:
            mix(out, voice(hz(name), dur), t, vol)
        t += dur + gap
    return out


def lucky_again(rng):
    """Not this time: three bouncy notes down, then a slide-whistle droop."""
    def voice(f, d):
        return add(bell(f, d + 0.25, tau=0.18, index=1.2, ratio=2.0), scale(tone(f, d, "square", 0.002, 0.05, 0.3, 0.04,
                                                                                 0.3), 0.25))
    out = _notes([("G5", 0.12, 0.9), ("E5", 0.12, 0.85), ("C5", 0.14, 0.85)], voice, gap=0.02)
    n = n_of(0.75)
    f = vibrato(expcurve(n, hz("G4"), hz("C4")), 7.0, 0.5, delay=0.2)
    slide = mul(add(sine(f, n), scale(triangle(f, n), 0.3)), adsr(n, 0.02, 0.1, 0.8, 0.25))
    mix(out, slide, 0.46, 0.8)
    mix(out, thud(200, 90, 0.2, 0.05), 0.46, 0.35)
    return fade(out, 0.001, 0.08)


def win_spin(rng):
    """A prize: a quick rising arpeggio landing on a sparkling chord."""
    def voice(f, d):
        return add(bell(f, d + 0.3, tau=0.25, index=1.8, ratio=3.0), scale(tone(f, d, "square", 0.002, 0.05, 0.4, 0.05,
                                                                                0.25), 0.2))
    out = _notes([("C5", 0.07, 0.7), ("E5", 0.07, 0.75), ("G5", 0.07, 0.8), ("C6", 0.07, 0.85), ("E6", 0.07, 0.85)],
                 voice)
    chord_t = 0.36
    for name in ("C5", "E5", "G5", "C6"):
        mix(out, brass(hz(name), 0.7, bright=0.8, vib=0.1, a=0.02, r=0.3), chord_t, 0.22)
    for k in range(8):
        f = hz("C7") * rng.choice([1.0, 1.26, 1.5, 2.0])
        mix(out, bell(f, 0.3, tau=0.08, index=1.0, ratio=2.0), chord_t + 0.05 + 0.07 * k, 0.25)
    return fade(out, 0.001, 0.1)


def win_game(rng):
    """Victory fanfare: ta-ta-ta taaa on brass over timpani, cymbal and a snare roll."""
    out = []
    t = 0.0
    for name, dur in (("G4", 0.11), ("G4", 0.11), ("G4", 0.11), ("C5", 0.45), ("A4", 0.2), ("C5", 0.12)):
        for f, g in ((hz(name), 0.5), (hz(name) / 2, 0.25)):
            mix(out, brass(f, dur + 0.04, bright=1.0, vib=0.08, a=0.015, r=0.05), t, g)
        t += dur + 0.02
    final = t
    for name, g in (("C4", 0.3), ("E4", 0.28), ("G4", 0.28), ("C5", 0.35), ("E5", 0.2)):
        mix(out, brass(hz(name), 0.95, bright=1.2, vib=0.2, a=0.03, r=0.35), final, g)
    for k in range(3):
        mix(out, thud(95, 70, 0.5, 0.2, rng, click=0.2), 0.13 * k, 0.45)
    mix(out, thud(80, 55, 0.9, 0.35, rng, click=0.3), final, 0.7)
    cymbal = add(noise_burst(1.2, 0.45, rng, hp=5000), scale(metal(420, rng, tau=0.35, bright=0.8), 0.3))
    mix(out, cymbal, final, 0.25)
    for k in range(14):
        tt = final - 0.42 + 0.03 * k
        mix(out, noise_burst(0.05, 0.015, rng, lp=7000, hp=1500), tt, 0.08 + 0.012 * k)
    for k in range(6):
        mix(out, bell(hz("C7") * rng.choice([1.0, 1.25, 1.5]), 0.35, tau=0.1, index=1.0, ratio=2.0),
            final + 0.1 + 0.09 * k, 0.12)
    return fade(out, 0.001, 0.15)


def lose_game(rng):
    """Wah, wah, wah, waaah: a muted trombone stepping down, the last note wobbling."""
    out = []
    t = 0.0
    steps = (("D4", 0.34), ("C#4", 0.34), ("C4", 0.34), ("B3", 1.0))
    for i, (name, dur) in enumerate(steps):
        n = n_of(dur)
        f = [hz(name)] * n
        if i == len(steps) - 1:
            f = vibrato(f, 5.0, 0.6, delay=0.18)
            f = [v * (1.0 - 0.03 * k / n) for k, v in enumerate(f)]
        else:
            f = [v * (1.0 - 0.012 * k / n) for k, v in enumerate(f)]
        x = add(saw(f, n), scale(pulse([v * 0.5 for v in f], n, 0.4), 0.3))
        env = adsr(n, 0.04, 0.08, 0.85, 0.1 if i < 3 else 0.35)
        # The plunger mute opening and closing: the "wah".
        wah = [0.5 - 0.5 * math.cos(min(1.0, k / (0.6 * n)) * math.pi) for k in range(n)]
        if i == len(steps) - 1:
            wah = [0.7 + 0.3 * math.sin(math.pi * 5.0 * k / SR) for k in range(n)]
        cut = [350 + 1500 * w * e for w, e in zip(wah, env)]
        x = mul(svf(x, cut, q=2.5), env)
        mix(out, x, t, 0.8)
        t += dur + 0.04
    return fade(out, 0.002, 0.2)


# ---------------------------------------------------------------- bosses

def boss_attack(rng, boss, variant):
    out = []
    if boss == 1:
        # A big fist or club: low, heavy air, a deep impact and a crack.
        lo, hi, dur = (150, 900, 0.32) if variant == 0 else (120, 700, 0.4)
        mix(out, whoosh(dur, lo, hi, rng, q=1.3, body=0.7), 0.0, 0.8)
        hit = dur * 0.62
        mix(out, thud(120 - 15 * variant, 35, 0.5, 0.15, rng, click=0.8), hit, 1.0)
        mix(out, crunch(0.15, rng, 1100 + 300 * variant, step=3, tau=0.04), hit, 0.6)
        mix(out, rumble(0.6, rng, 90, tau=0.2), hit, 0.5)
    else:
        # A blade or claw: a thin fast whistle, then a ringing metallic strike.
        lo, hi, dur = (600, 4200, 0.24) if variant == 0 else (500, 3600, 0.3)
        mix(out, whoosh(dur, lo, hi, rng, q=2.5), 0.0, 0.8)
        hit = dur * 0.62
        mix(out, thud(160, 50, 0.35, 0.08, rng, click=1.0), hit, 0.8)
        mix(out, metal(620 + 180 * variant, rng, tau=0.25, bright=0.85), hit, 0.45)
        mix(out, noise_burst(0.15, 0.03, rng, hp=4000), hit, 0.5)
        mix(out, crunch(0.08, rng, 3000, step=2, tau=0.02), hit, 0.4)
    return fade(out, 0.001, 0.1)


def boss_attack_finisher(rng, boss):
    """A charged strike: a rising hum and wind-up, a beat of silence, a crushing blow."""
    out = []
    charge = 0.75
    n = n_of(charge)
    f0, f1 = (70, 260) if boss == 1 else (180, 900)
    f = expcurve(n, f0, f1)
    trem = [0.6 + 0.4 * math.sin(math.pi * 2 * (8 + 24 * k / n) * k / SR) for k in range(n)]
    hum = add(saw(f, n), scale(saw([v * 1.01 for v in f], n), 0.8))
    hum = mul(svf(hum, [v * 3 for v in f], q=2.0), mul(line(n, 0.05, 1.0), trem))
    mix(out, drive(scale(hum, 1.5), 1.5), 0.0, 0.45)
    mix(out, whoosh(charge, 200 if boss == 1 else 800, 2500 if boss == 1 else 6000, rng, q=1.5, peak_at=0.95),
        0.0, 0.5)
    hit = charge + 0.07
    mix(out, thud(110 if boss == 1 else 140, 28, 1.0, 0.3, rng, click=1.0), hit, 1.0)
    mix(out, drive(scale(noise_burst(1.0, 0.25, rng, lp=7000, hp=150), 2.0), 1.5), hit, 0.5)
    mix(out, crunch(0.3, rng, 900, step=4, tau=0.07), hit, 0.6)
    mix(out, rumble(1.6, rng, 75, tau=0.6), hit, 0.9)
    if boss == 2:
        mix(out, metal(380, rng, tau=0.7, bright=0.8), hit, 0.35)
        mix(out, metal(950, rng, tau=0.4, bright=0.7), hit + 0.01, 0.2)
    return fade(out, 0.005, 0.3)


def snare_hit(rng, vol=1.0):
    n = n_of(0.2)
    body = mul(sine(sweep(n, 260, 185, 0.02), n), env_exp(n, 0.05))
    rattle_ = mul(biquad(biquad(white(n, rng), "hp", 1500), "lp", 8000), env_exp(n, 0.07))
    return scale(add(scale(body, 0.6), rattle_), vol)


def tom_hit(rng, f):
    n = n_of(0.5)
    return add(mul(sine(sweep(n, f * 1.6, f, 0.05), n), env_exp(n, 0.18, attack=0.001)),
               scale(noise_burst(0.05, 0.01, rng, lp=3000), 0.3))


def boss_appear(rng, boss):
    out = []
    if boss == 1:
        # A drum roll swelling on toms and snare, then a great stomp.
        t = 0.0
        k = 0
        while t < 1.3:
            vol = 0.15 + 0.6 * (t / 1.3) ** 1.5
            mix(out, snare_hit(rng, vol), t, 0.7)
            if k % 4 == 0:
                mix(out, tom_hit(rng, 90 + 10 * (k // 4)), t, vol)
            t += 0.055 - 0.02 * (t / 1.3)
            k += 1
        stomp = 1.35
        mix(out, thud(90, 28, 1.2, 0.3, rng, click=1.0), stomp, 1.0)
        mix(out, noise_burst(1.0, 0.3, rng, hp=3500), stomp, 0.35)      # cymbal
        mix(out, rumble(1.8, rng, 70, tau=0.7), stomp, 0.9)
        mix(out, crunch(0.2, rng, 800, step=4, tau=0.05), stomp, 0.5)
    else:
        # Three slow heavy steps closing in, the last one with a gong-like clang.
        for i, t in enumerate((0.0, 0.55, 1.1)):
            g = 0.55 + 0.2 * i
            mix(out, thud(75, 26, 0.9, 0.22, rng, click=0.8), t, g)
            mix(out, rumble(0.7, rng, 80, tau=0.25), t, g * 0.7)
            mix(out, crunch(0.12, rng, 700, step=5, tau=0.04), t, g * 0.35)
            mix(out, metal(150 + 25 * i, rng, tau=0.3, bright=0.6), t + 0.01, 0.12 + 0.05 * i)
        gong = 1.1
        mix(out, metal(110, rng, tau=1.2, modes=PLATE_MODES, bright=0.8, n_dur=2.2), gong, 0.5)
        mix(out, noise_burst(1.2, 0.5, rng, hp=2500, lp=9000), gong, 0.15)
        mix(out, rumble(1.8, rng, 60, tau=0.8), gong, 0.7)
    return fade(out, 0.002, 0.3)


# ---------------------------------------------------------------- duel arrows

def wave_tap_correct(rng):
    n = n_of(0.16)
    f = [hz("E6")] * n_of(0.04) + [hz("B6")] * (n - n_of(0.04))
    x = add(sine(f, n), scale(pulse(f, n, 0.25), 0.15))
    x = mul(x, env_exp(n, 0.05, attack=0.002))
    return fade(add(x, scale(bell(hz("B6") * 2, 0.16, tau=0.04, index=1.0, ratio=2.0), 0.3)), 0.001, 0.02)


def wave_tap_fail(rng):
    n = n_of(0.32)
    f = expcurve(n, 118, 92)
    x = add(pulse(f, n, 0.5), pulse([v * 1.06 for v in f], n, 0.3), scale(saw([v * 0.5 for v in f], n), 0.6))
    x = drive(biquad(x, "lp", 1800), 2.0)
    env = adsr(n, 0.004, 0.05, 0.8, 0.08)
    return fade(mul(x, env), 0.001, 0.02)


def wave_quickly(rng):
    """Hurry: two quick rising siren sweeps and a hit that says go."""
    out = []
    for k in range(2):
        n = n_of(0.28)
        f = expcurve(n, 500 + 80 * k, 1300 + 200 * k)
        x = add(saw(f, n), scale(pulse([v * 1.5 for v in f], n, 0.5), 0.4))
        x = mul(biquad(x, "lp", 4000), adsr(n, 0.01, 0.05, 0.85, 0.06))
        mix(out, x, 0.3 * k, 0.45)
    hit = 0.6
    for name in ("A5", "E6", "A6"):
        mix(out, brass(hz(name), 0.35, bright=1.4, vib=0.0, a=0.005, r=0.2), hit, 0.25)
    mix(out, snare_hit(rng), hit, 0.6)
    mix(out, thud(120, 50, 0.3, 0.08, rng, click=0.4), hit, 0.6)
    return fade(out, 0.001, 0.08)


# ---------------------------------------------------------------- weapon blows

def hit_fist(rng, variant):
    f0, f1, tau = [(140, 55, 0.07), (115, 45, 0.09), (165, 60, 0.06)][variant]
    out = []
    mix(out, whoosh(0.08, 300, 1500, rng, q=1.2), 0.0, 0.3)
    hit = 0.06
    mix(out, thud(f0, f1, 0.28, tau, rng, click=0.7), hit, 1.0)
    mix(out, noise_burst(0.06, 0.012, rng, lp=3500 + 1500 * variant, hp=400), hit, 0.55)   # the slap of skin
    if variant == 2:
        mix(out, crunch(0.06, rng, 2000, step=2, tau=0.015), hit, 0.3)
    return fade(punch(out, 2.5), 0.001, 0.03)


def hit_blade(rng, variant):
    lo, hi, dur = [(900, 5000, 0.16), (1100, 6000, 0.13), (800, 4500, 0.19)][variant]
    out = []
    mix(out, whoosh(dur, lo, hi, rng, q=2.2, peak_at=0.7), 0.0, 0.75)
    hit = dur * 0.75
    # The slice: a bright scrape with a short ring of steel.
    n = n_of(0.12)
    scrape = mul(svf(white(n, rng), expcurve(n, 7000, 3000), q=3.0, mode="bp"), env_exp(n, 0.03))
    mix(out, scrape, hit, 0.6)
    mix(out, metal(2400 + 500 * variant, rng, tau=0.06, bright=0.6, n_dur=0.25), hit, 0.25)
    mix(out, thud(170, 70, 0.15, 0.04, rng, click=0.3), hit, 0.45)
    return fade(punch(out, 2.0), 0.001, 0.03)


def hit_blunt(rng, variant):
    f, tau = [(230, 0.06), (190, 0.08), (270, 0.05)][variant]
    out = []
    mix(out, whoosh(0.14, 250, 1300, rng, q=1.3, body=0.4), 0.0, 0.45)
    hit = 0.1
    # Wood on body: a hollow knock with a couple of resonances.
    knock = tail(partials([(f, 1.0, tau), (f * 2.3, 0.5, tau * 0.6), (f * 3.9, 0.25, tau * 0.4)], n_of(0.3),
                          rng=rng))
    mix(out, knock, hit, 0.6)
    mix(out, thud(130, 45, 0.3, 0.08, rng, click=0.8), hit, 0.9)
    mix(out, crunch(0.05, rng, 1500, step=3, tau=0.012), hit, 0.3)
    return fade(punch(out, 2.5), 0.001, 0.03)


def hit_spear(rng, variant):
    out = []
    dur = 0.09 + 0.02 * variant
    mix(out, whoosh(dur, 1200, 4500, rng, q=2.0, peak_at=0.85), 0.0, 0.6)
    hit = dur * 0.85
    mix(out, noise_burst(0.04, 0.006, rng, hp=3000), hit, 0.6)                       # the point goes in
    mix(out, thud(150 - 20 * variant, 55, 0.25, 0.06, rng, click=0.5), hit + 0.005, 0.85)
    mix(out, metal(1800 + 400 * variant, rng, tau=0.05, bright=0.5, n_dur=0.2), hit, 0.2)
    return fade(punch(out, 2.0), 0.001, 0.03)


def hit_axe(rng, variant):
    out = []
    dur = 0.22 + 0.03 * variant
    mix(out, whoosh(dur, 200, 1400, rng, q=1.2, body=0.8), 0.0, 0.7)
    hit = dur * 0.7
    mix(out, thud(105 - 10 * variant, 35, 0.4, 0.11, rng, click=0.9), hit, 1.0)
    mix(out, crunch(0.12, rng, 1100, step=3 + variant, tau=0.035), hit, 0.6)          # the chop
    mix(out, metal(900 + 150 * variant, rng, tau=0.12, bright=0.6, n_dur=0.5), hit, 0.2)
    return fade(punch(out, 2.0), 0.001, 0.05)


def hit_chain(rng, variant):
    out = []
    dur = 0.26 + 0.04 * variant
    mix(out, whoosh(dur, 400, 2600, rng, q=1.6), 0.0, 0.6)
    mix(out, rattle(dur, rng, count=10 + 4 * variant, lo=1800, hi=4500), 0.0, 0.35)
    hit = dur * 0.75
    mix(out, thud(140, 50, 0.25, 0.06, rng, click=0.6), hit, 0.8)
    mix(out, rattle(0.3, rng, count=16, lo=1600 + 400 * variant, hi=5000, spread=1.6), hit, 0.5)
    return fade(punch(out, 1.6), 0.001, 0.05)
