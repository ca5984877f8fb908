#!/usr/bin/env python3
"""Takes the game's pictures and results with one build, to compare them with another's
byte for byte: a screenshot of every scene and dialog at fixed game times, and the
report and log of a set of scripted runs (their timing fields dropped, the rest kept).

usage: tools/same-frames.py take BRAWLER DIR      writes DIR/*.png, DIR/*.json, DIR/*.log
       tools/same-frames.py compare DIR_A DIR_B  lists what differs; exits 1 if anything does
"""
import filecmp
import json
import os
import subprocess
import sys
import tempfile

# A shot: its name, the options, the input script's lines, the game time of the picture.
SHOTS = [
    ("menu", ["--scene", "MainMenu"], [], 2.0),
    ("menu-settings", ["--scene", "MainMenu"], ["1.0 click settingButton"], 2.5),
    ("menu-map", ["--scene", "MainMenu"], ["1.0 click endlessButton"], 3.0),
    ("menu-quit", ["--scene", "MainMenu"], ["1.0 click quitButton"], 2.0),
    ("menu-ranks", ["--scene", "MainMenu"], ["1.0 click leaderboardButton"], 2.5),
    ("menu-coins", ["--scene", "MainMenu"], ["1.0 click coinPackButton"], 2.5),
    ("menu-gift", ["--scene", "MainMenu"], ["1.0 click timerButton"], 2.5),
    ("map-level", ["--scene", "MainMenu"], ["1.0 click endlessButton", "3.0 tap 640 360"], 5.0),
    ("shop", ["--scene", "Shop"], [], 2.0),
    ("shop-from-menu", ["--scene", "MainMenu"], ["1.0 click shopButton"], 4.0),
    ("shop-skills", ["--scene", "MainMenu"], ["1.0 click shopButton", "4.0 click tab2"], 5.0),
    ("shop-slots", ["--scene", "MainMenu"],
     ["1.0 click shopButton", "4.0 click tab2", "4.5 click slotsButton"], 5.5),
    ("wheel", ["--scene", "LuckyWheel"], [], 2.0),
    ("wheel-from-menu", ["--scene", "MainMenu"], ["1.0 click spinButton"], 4.0),
    ("gallery", ["--scene", "Gallery"], [], 1.0),
    ("level1-fight", ["--level", "1", "--autoplay=good"], [], 6.0),
    ("level1-win", ["--level", "1", "--autoplay=good"], [], 22.0),
    ("level1-lose", ["--level", "1", "--autoplay=idle"], [], 14.0),
    ("level10-duel", ["--level", "10", "--autoplay=good"], [], 30.0),
    ("level45-fight", ["--level", "45", "--autoplay=good"], [], 7.5),
    ("endless", ["--scene", "Endless", "--autoplay=good"], [], 8.0),
    ("endless-lose", ["--scene", "Endless", "--autoplay=idle"], [], 14.0),
    ("endless-boss", ["--scene", "EndlessBoss", "--autoplay=good"], [], 6.0),
]

# A run: its name and options; each plays to its result (or its seconds) and reports.
RUNS = [
    ("win-level1", ["--level", "1", "--autoplay=good", "--until-result"]),
    ("win-level1-ads", ["--level", "1", "--autoplay=good", "--until-result", "--ads", "finish"]),
    ("lose-level1", ["--level", "1", "--autoplay=idle", "--until-result"]),
    ("mash-level3", ["--level", "3", "--autoplay=mash", "--until-result"]),
    ("duel-level10", ["--level", "10", "--autoplay=good", "--until-result"]),
    ("keys-level20", ["--level", "20", "--autoplay=keys", "--until-result"]),
    ("level45", ["--level", "45", "--autoplay=good", "--until-result"]),
    ("endless", ["--scene", "Endless", "--autoplay=good", "--seconds", "90"]),
    ("endless-boss", ["--scene", "EndlessBoss", "--autoplay=good", "--until-result"]),
    ("menu-idle", ["--scene", "MainMenu", "--seconds", "5"]),
]

TIMING = ("wall_seconds", "frame_ms", "first_frame_at")


def brawler(binary, workdir, options, lead, extra):
    store = os.path.join(workdir, "save.db")
    for suffix in ("", "-wal", "-shm", ".pending"):
        if os.path.exists(store + suffix):
            os.remove(store + suffix)
    script = os.path.join(workdir, "input.txt")
    with open(script, "w") as f:
        f.writelines(line + "\n" for line in lead)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    subprocess.run([binary, "--headless", "--store", store, "--seed", "7", "--input", script, *options, *extra],
                   env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def take(binary, out):
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for name, options, lead, at in SHOTS:
            png = os.path.join(out, name + ".png")
            brawler(binary, work, options, lead,
                    ["--seconds", f"{at + 0.01:.2f}", "--screenshot", png, "--at", f"{at:.2f}"])
        for name, options in RUNS:
            report = os.path.join(work, "report.json")
            log = os.path.join(out, name + ".log")
            brawler(binary, work, options, [], ["--report", report, "--log", log])
            with open(report) as f:
                data = json.load(f)
            for key in TIMING:
                data.pop(key, None)
            with open(os.path.join(out, name + ".json"), "w") as f:
                json.dump(data, f, indent=1, sort_keys=True)
    print(f"{len(SHOTS)} screenshots and {len(RUNS)} runs in {out}")


def compare(a, b):
    names = sorted(set(os.listdir(a)) | set(os.listdir(b)))
    differ = [n for n in names if not (os.path.exists(os.path.join(a, n)) and os.path.exists(os.path.join(b, n))
                                       and filecmp.cmp(os.path.join(a, n), os.path.join(b, n), shallow=False))]
    for n in differ:
        print("differs:", n)
    print(f"{len(names) - len(differ)} of {len(names)} files identical")
    return 1 if differ else 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "take":
        take(os.path.abspath(sys.argv[2]), sys.argv[3])
        return 0
    if len(sys.argv) == 4 and sys.argv[1] == "compare":
        return compare(sys.argv[2], sys.argv[3])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
