#!/usr/bin/env python3
"""Writes the figures of the game: assets/Skeletons/*.json (skeletons, skins and
animations posed in code), assets/Skeletons/manifest.json (the animation names by
role) and assets/Weapons/<ID>.json (the weapon catalogue).

usage: python3 tools/gen_art.py [--out ASSETS_DIR] [--report]
Standard library only; the game never needs this script to run.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art_bosses  # noqa: E402
import art_enemies  # noqa: E402
import art_fighter  # noqa: E402


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(here, "..", "assets"))
    ap.add_argument("--report", action="store_true", help="print strike distances")
    args = ap.parse_args()
    skel_dir = os.path.join(args.out, "Skeletons")
    os.makedirs(skel_dir, exist_ok=True)

    rig, hum, info = art_fighter.build_fighter()
    rig.write(os.path.join(skel_dir, "Fighter.json"))
    for fig in art_enemies.build_enemies() + art_bosses.build_bosses():
        fig.rig.write(os.path.join(skel_dir, fig.rig.name + ".json"))
        if args.report:
            print("%s height %.2f" % (fig.rig.name, fig.hum.b.height))
    if args.report:
        print("fighter height %.2f" % hum.b.height)
        for kind, w in info.items():
            for a in w["attacks"]:
                print("%-18s %5.2f %s" % (a["animation"], a["distance"], a["role"] or ""))


if __name__ == "__main__":
    main()
