#!/usr/bin/env python3
"""Walks the keyboard focus through the main menu, the shop, the lucky wheel and a
result dialog with 1 to 20 Tab presses, and checks every interface dump: exactly one
widget holds the focus, it can be pressed, its rectangle lies on the 1280x720 screen
and clear of the banner's strip.

usage: tools/focus-check.py [BRAWLER] [--keep DIR]
Exits 1 when any stop fails; prints one line per screen and one per failure."""
import json
import os
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 1280.0, 720.0
SLACK = 2.0
BANNER = "adBannerStrip"

# A screen: its name, the options that bring it up, the script lines that lead to it
# from there, and when the first Tab may come. The shop and the wheel are reached from
# the menu, as a player does, so the menu's banner is still up over them; the result
# dialog waits for the fight to end.
SCREENS = [
    ("main menu", ["--scene", "MainMenu"], [], 1.0),
    ("settings panel", ["--scene", "MainMenu"], ["1.0 click settingButton"], 2.0),
    ("shop", ["--scene", "MainMenu"], ["1.0 click shopButton"], 4.0),
    ("skill slots", ["--scene", "MainMenu"],
     ["1.0 click shopButton", "4.0 click tab2", "4.5 click slotsButton"], 5.5),
    ("lucky wheel", ["--scene", "MainMenu"], ["1.0 click spinButton"], 4.0),
    ("result dialog", ["--level", "1", "--autoplay=good"], [], 22.0),
]


def overlaps(a, b):
    return a["x"] < b["x"] + b["w"] and b["x"] < a["x"] + a["w"] and a["y"] < b["y"] + b["h"] and b["y"] < a["y"] + a["h"]


def on_screen(r):
    return (r["w"] > 1 and r["h"] > 1 and r["x"] >= -SLACK and r["y"] >= -SLACK
            and r["x"] + r["w"] <= WIDTH + SLACK and r["y"] + r["h"] <= HEIGHT + SLACK)


def problems(dump):
    focused = [w for w in dump if w.get("focused")]
    if len(focused) != 1:
        return [f"{len(focused)} widgets hold the focus"], None
    w = focused[0]
    out = []
    if not w["interactable"]:
        out.append("not interactable")
    if not on_screen(w["rect"]):
        out.append(f"off screen {w['rect']}")
    for b in dump:
        if b["name"] == BANNER and overlaps(w["rect"], b["rect"]):
            out.append("under the banner")
    return out, w["path"]


def run(brawler, workdir, screen, tabs):
    name, options, lead, start = screen
    store = os.path.join(workdir, "save.db")
    if os.path.exists(store):
        os.remove(store)
    script = os.path.join(workdir, "tabs.txt")
    with open(script, "w") as f:
        for line in lead:
            f.write(line + "\n")
        for i in range(tabs):
            f.write(f"{start + 0.1 * i:.2f} key tab\n")
    dump = os.path.join(workdir, "dump.json")
    seconds = start + 0.1 * tabs + 0.5
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    subprocess.run([brawler, "--headless", "--store", store, "--seed", "7", *options, "--input", script,
                    "--seconds", f"{seconds:.2f}", "--ui-dump", dump],
                   env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(dump) as f:
        return problems(json.load(f))


def main():
    args = sys.argv[1:]
    keep = None
    if "--keep" in args:
        i = args.index("--keep")
        keep = args[i + 1]
        del args[i:i + 2]
    brawler = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "build", "brawler")
    workdir = keep or tempfile.mkdtemp(prefix="focus-check-")
    os.makedirs(workdir, exist_ok=True)
    failed = 0
    for screen in SCREENS:
        stops = []
        for tabs in range(1, 21):
            found, path = run(brawler, workdir, screen, tabs)
            stops.append(path or "-")
            for p in found:
                failed += 1
                print(f"FAIL {screen[0]} after {tabs} tabs: {path}: {p}")
        visited = list(dict.fromkeys(stops))
        print(f"{screen[0]}: {len(visited)} stops: {', '.join(visited)}")
    print("focus check:", "FAILED" if failed else "ok")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
