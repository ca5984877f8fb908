#!/usr/bin/env python3
"""Writes every sound of the game into assets/Audio as mono Ogg Vorbis, plus clips.json.

    tools/gen_audio.py [--only NAME[,NAME...]] [--jobs N] [--out DIR]

Effects and music are synthesised here (tools/audio_effects.py, tools/audio_music.py);
voice lines are spoken by espeak-ng and shaped with sox. Needs python3, sox and
espeak-ng; the game itself only reads the files this writes.
"""

import argparse
import json
import multiprocessing
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import audio_effects as fx  # noqa: E402
import audio_music  # noqa: E402
from audio_synth import SR, encode_ogg, fade, load_file, mix, normalize, rng_for, sox_process, trim_tail  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "Audio")

# sox chains after synthesis; every effect and voice then ends at -3 dBFS peak, with
# its tail faded here (sox's fade miscounts after a stereo reverb). Music is mastered quieter.
CLEAN = ["highpass", "25"]
PEAK = ["norm", "-3"]


def room(reverberance, tail=0.5):
    return ["highpass", "25", "gain", "-n", "-6", "pad", "0", str(tail), "reverb", str(reverberance), "50", "60",
            "channels", "1"]


def finish(x, tail_fade):
    return fade(trim_tail(x, 2e-4, keep=0.03), 0.001, tail_fade)


# name: (kind, description, builder(rng) -> signal, sox chain)
EFFECTS = {
    "enemy_dead_1": ("effect", "Enemy dies: a thud, a crunch and a short 'uh' grunt",
                     lambda r: fx.enemy_dead(r, 0), CLEAN),
    "enemy_dead_2": ("effect", "Enemy dies: a deeper thud with a double crack and an 'ah' grunt",
                     lambda r: fx.enemy_dead(r, 1), CLEAN),
    "enemy_dead_3": ("effect", "Enemy dies: a slap, a sharp crack and a higher 'eh' grunt",
                     lambda r: fx.enemy_dead(r, 2), CLEAN),
    "player_dead_1": ("effect", "Fighter dies: a heavy blow, a falling groan and the body hitting the street",
                      lambda r: fx.player_dead(r, 0), room(15, 0.3)),
    "player_dead_2": ("effect", "Fighter dies: a heavy blow, a lower groan and a later fall",
                      lambda r: fx.player_dead(r, 1), room(15, 0.3)),
    "boss_dead_1": ("effect", "Boss dies: a big crash, debris and a long low rumble",
                    lambda r: fx.boss_dead(r, 0), room(35, 0.8)),
    "boss_dead_2": ("effect", "Boss dies: a crash with clattering armour, a second fall and a rumble",
                    lambda r: fx.boss_dead(r, 1), room(35, 0.8)),
    "click": ("effect", "Button click: a short pop", fx.click, CLEAN),
    "spin_tach": ("effect", "Lucky wheel turning: ratcheting clicks that slow down over 1.5 s", fx.spin_tach, CLEAN),
    "lucky_again": ("effect", "Lucky wheel lands on try again: a playful descending jingle", fx.lucky_again,
                    room(20, 0.4)),
    "win_spin": ("effect", "Lucky wheel lands on a prize: a rising jingle with sparkles", fx.win_spin,
                 room(25, 0.5)),
    "win_game": ("effect", "Level won: a bright brass fanfare with timpani and cymbal", fx.win_game,
                 room(30, 0.6)),
    "lose_game": ("effect", "Level lost: a sad muted trombone stepping down", fx.lose_game, room(25, 0.5)),
    "boss01_attack_1": ("effect", "First boss attacks: a heavy swing and a deep impact",
                        lambda r: fx.boss_attack(r, 1, 0), room(15, 0.3)),
    "boss01_attack_2": ("effect", "First boss attacks: a slower heavy swing and a cracking impact",
                        lambda r: fx.boss_attack(r, 1, 1), room(15, 0.3)),
    "boss02_attack_1": ("effect", "Second boss attacks: a sharp whistling slash with a metallic strike",
                        lambda r: fx.boss_attack(r, 2, 0), room(15, 0.3)),
    "boss02_attack_2": ("effect", "Second boss attacks: a longer slash ringing like steel",
                        lambda r: fx.boss_attack(r, 2, 1), room(15, 0.3)),
    "boss01_attack_finisher": ("effect", "First boss special: a charged low wind-up and a crushing blow",
                              lambda r: fx.boss_attack_finisher(r, 1), room(30, 0.6)),
    "boss02_attack_finisher": ("effect", "Second boss special: a charged rising whine and a ringing metal blow",
                              lambda r: fx.boss_attack_finisher(r, 2), room(30, 0.6)),
    "boss01_appear": ("effect", "First boss enters: a swelling drum roll and a great stomp",
                      lambda r: fx.boss_appear(r, 1), room(30, 0.6)),
    "boss02_appear": ("effect", "Second boss enters: three heavy steps and a gong",
                      lambda r: fx.boss_appear(r, 2), room(35, 0.6)),
    "wave_tap_correct": ("effect", "Duel arrow matched: a bright blip", fx.wave_tap_correct, CLEAN),
    "wave_tap_fail": ("effect", "Duel arrow missed: a low buzz", fx.wave_tap_fail, CLEAN),
    "wave_quickly": ("effect", "Duel sequence starts: an urgent rising alarm and a brass hit", fx.wave_quickly,
                     room(20, 0.4)),
}

for _i in range(3):
    EFFECTS[f"hit_fist_{_i + 1}"] = ("effect", f"Fist blow {_i + 1}: a punch thud",
                                     (lambda v: lambda r: fx.hit_fist(r, v))(_i), CLEAN)
    EFFECTS[f"hit_blade_{_i + 1}"] = ("effect", f"Blade blow {_i + 1}: a swish and a slice",
                                      (lambda v: lambda r: fx.hit_blade(r, v))(_i), CLEAN)
    EFFECTS[f"hit_blunt_{_i + 1}"] = ("effect", f"Bat or club blow {_i + 1}: a wooden thunk",
                                      (lambda v: lambda r: fx.hit_blunt(r, v))(_i), CLEAN)
for _i in range(2):
    EFFECTS[f"hit_spear_{_i + 1}"] = ("effect", f"Spear blow {_i + 1}: a quick thrust and a stab",
                                      (lambda v: lambda r: fx.hit_spear(r, v))(_i), CLEAN)
    EFFECTS[f"hit_axe_{_i + 1}"] = ("effect", f"Axe blow {_i + 1}: a heavy swing and a chop",
                                    (lambda v: lambda r: fx.hit_axe(r, v))(_i), CLEAN)
    EFFECTS[f"hit_chain_{_i + 1}"] = ("effect", f"Chain blow {_i + 1}: a swish and a metal rattle",
                                      (lambda v: lambda r: fx.hit_chain(r, v))(_i), CLEAN)

# An announcer with some punch: compressed, a little overdriven, in a small room.
# Each stage leaves headroom, as sox clips between effects.
ANNOUNCER = ["highpass", "100", "pad", "0.02", "0.4", "compand", "0.005,0.15", "6:-50,-50,-30,-16,-10,-6,0,-3", "-6",
             "-60", "overdrive", "6", "20", "gain", "-n", "-10", "equalizer", "3000", "1.2q", "4", "reverb", "22",
             "50", "50", "channels", "1", "norm", "-1"]

# name: (description, text, espeak-ng arguments, sox chain)
VOICES = {
    "ready_go": ("Announcer: \"Ready... Go!\"", "Ready... Go!", ["-v", "en-us+m3", "-s", "150", "-p", "40"],
                 ANNOUNCER),
    "wave1_good": ("Announcer praise: \"Good!\"", "Good!", ["-v", "en-us+m3", "-s", "150", "-p", "45"], ANNOUNCER),
    "wave2_nice": ("Announcer praise: \"Nice!\"", "Nice!", ["-v", "en-us+m3", "-s", "150", "-p", "50"], ANNOUNCER),
    "wave3_impressive": ("Announcer praise: \"Impressive!\"", "Impressive!",
                         ["-v", "en-us+m3", "-s", "145", "-p", "55"], ANNOUNCER),
    "boss2_hahah": ("Second boss laughs: a low, echoing villain laugh \"Ha ha ha ha!\"", "Ha ha ha ha!",
                    ["-v", "en-us+m3"],
                    ["highpass", "60", "pad", "0.02", "1.2", "pitch", "-450", "gain", "-n", "-6", "overdrive", "8",
                     "20", "compand", "0.01,0.2", "6:-50,-50,-30,-14,0,-3", "-8", "-60", "echo", "0.8", "0.7",
                     "180", "0.25", "gain", "-n", "-6", "reverb", "60", "40", "90", "channels", "1",
                     "norm", "-1"]),
}

MUSIC_DESCRIPTIONS = {
    "music_menu": "Main menu music loop: friendly and upbeat, 120 bpm, G major",
    "music_spin": "Lucky wheel music loop: playful swung marimba and whistle, 136 bpm, F major",
    "music_fight": "Crowd fight music loop: driving saws and four-on-the-floor drums, 140 bpm, A minor",
    "music_boss": "Boss duel music loop: dark choir, taiko toms and growling bass, 104 bpm, D phrygian",
}


def build_effect(name, out_dir):
    _, _, builder, chain = EFFECTS[name]
    x = sox_process(normalize(builder(rng_for(name)), -6.0), chain)
    encode_ogg(finish(x, 0.25 if "reverb" in chain else 0.02), os.path.join(out_dir, name + ".ogg"), PEAK)
    return name


def speak(text, args):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "voice.wav")
        subprocess.run(["espeak-ng"] + args + ["-w", wav, text], check=True)
        return load_file(wav)


def trim_silence(x, rel=0.02):
    th = rel * max(abs(v) for v in x)
    loud = [i for i, v in enumerate(x) if abs(v) > th]
    return x[loud[0]:loud[-1] + 1]


def laugh(args):
    """Spoken as one phrase the syllables run together; a laugh wants each "ha" short
    and apart, starting high and falling, the last one held."""
    out = []
    t = 0.0
    for pitch, speed, gap in ((45, 330, 0.06), (38, 330, 0.06), (32, 330, 0.06), (26, 330, 0.07), (18, 200, 0.0)):
        syllable = trim_silence(speak("Hah", args + ["-p", str(pitch), "-s", str(speed)]))
        mix(out, fade(syllable, 0.003, 0.03), t)
        t += len(syllable) / SR + gap
    return out


def build_voice(name, out_dir):
    _, text, args, chain = VOICES[name]
    dry = laugh(args) if name == "boss2_hahah" else speak(text, args)
    x = sox_process(dry, chain)
    encode_ogg(finish(x, 0.12), os.path.join(out_dir, name + ".ogg"), PEAK)
    return name


def build_music(name, out_dir):
    x = audio_music.TRACKS[name]()
    encode_ogg(x, os.path.join(out_dir, name + ".ogg"), [])
    return name


def clip_list():
    clips = [{"name": n, "kind": k, "description": d} for n, (k, d, _, _) in EFFECTS.items()]
    clips += [{"name": n, "kind": "voice", "description": v[0]} for n, v in VOICES.items()]
    clips += [{"name": n, "kind": "music", "description": d} for n, d in MUSIC_DESCRIPTIONS.items()]
    return clips


def build(job):
    kind, name, out_dir = job
    return {"effect": build_effect, "voice": build_voice, "music": build_music}[kind](name, out_dir)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--only", help="comma-separated clip names")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--out", default=OUT)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)

    jobs = [("music", n, args.out) for n in audio_music.TRACKS]       # longest first
    jobs += [("effect", n, args.out) for n in EFFECTS]
    jobs += [("voice", n, args.out) for n in VOICES]
    if args.only:
        wanted = set(args.only.split(","))
        unknown = wanted - {j[1] for j in jobs}
        if unknown:
            sys.exit("unknown clips: " + ", ".join(sorted(unknown)))
        jobs = [j for j in jobs if j[1] in wanted]

    with multiprocessing.Pool(max(1, args.jobs)) as pool:
        for name in pool.imap_unordered(build, jobs):
            size = os.path.getsize(os.path.join(args.out, name + ".ogg"))
            print(f"{name:24s} {size / 1024:7.1f} KiB")

    with open(os.path.join(args.out, "clips.json"), "w") as f:
        json.dump({"clips": clip_list()}, f, indent=2)
        f.write("\n")
    total = sum(os.path.getsize(os.path.join(args.out, n)) for n in os.listdir(args.out))
    print(f"{len(clip_list())} clips, {total / 1024 / 1024:.2f} MiB in {args.out}")


if __name__ == "__main__":
    main()
