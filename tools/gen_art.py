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

import art_banner  # noqa: E402
import art_bosses  # noqa: E402
import art_enemies  # noqa: E402
import art_fighter  # noqa: E402
from art_motion import MAX_DISTANCE, MIN_DISTANCE  # noqa: E402

# The catalogue in shop order: ID, weapon kind, name, description, price, reach bonus.
CATALOGUE = [
    ("0", "fist", "Bare Fists", "Fast hands and quick feet. Every legend starts here.", 0, 0.0),
    ("1", "bat", "Street Bat", "A trusty slugger: a little more reach and a lot more thud.",
     300, 0.5),
    ("2", "katana", "Katana", "A razor-sharp blade for clean, sweeping cuts.", 600, 1.0),
    ("3", "axe", "Battle Axe", "Heavy steel that splits anything in its arc.", 1000, 1.2),
    ("4", "chain", "Nunchaku", "Two sticks and a chain: whip-fast blows from further out.",
     1500, 1.5),
    ("5", "spear", "Dragon Spear", "The longest reach on the street. Strike before they close in.",
     2500, 2.5),
]

CLIPS = {
    "fist": ["hit_fist_1", "hit_fist_2", "hit_fist_3"],
    "bat": ["hit_blunt_1", "hit_blunt_2", "hit_blunt_3"],
    "katana": ["hit_blade_1", "hit_blade_2", "hit_blade_3"],
    "axe": ["hit_axe_1", "hit_axe_2"],
    "chain": ["hit_chain_1", "hit_chain_2"],
    "spear": ["hit_spear_1", "hit_spear_2"],
}

TRAIL = ("weapon_base", "weapon_tip")


def _attack_record(a):
    return {"Animation": a["animation"], "Distance": a["distance"], "Direction": a["direction"]}


def weapon_asset(entry, info):
    wid, kind, name, desc, price, reach = entry
    w = info[kind]
    up = next(a for a in w["attacks"] if a["role"] == "up")
    down = next(a for a in w["attacks"] if a["role"] == "down")
    return {
        "InitLock": wid != "0",
        "Icon": "weapon_%s" % wid,
        "Icon_Current": "weapon_%s_current" % wid,
        "Icon_Lock": "weapon_%s_lock" % wid,
        "ID": wid,
        "DisplayName": name,
        "Description": desc,
        "TrailPosition1": TRAIL[0],
        "TrailPosition2": TRAIL[1],
        "Price": price,
        "Range": reach,
        "Animations": {
            "Idle": w["idle"],
            "Deads": w["deaths"],
            "Attacks": [_attack_record(a) for a in w["attacks"]],
            "UpAttack": _attack_record(up),
            "DownAttack": _attack_record(down),
        },
        "bossAttackAnimation": {"hit": w["duel_hit"], "attack_01": w["duel"][0],
                                "attack_02": w["duel"][1], "attack_03": w["duel"][2]},
        "attackClips": CLIPS[kind],
        "UsingTrailder": kind != "fist",
        "Attachment": art_fighter.WEAPON_ATTACHMENT[kind],
    }


def _events(rig, anim):
    return [e["time"] for e in rig.animations[anim].get("events", [])]


def fighter_manifest(rig, hum, info):
    weapons = {}
    for wid, kind, *_ in CATALOGUE:
        w = info[kind]
        weapons[kind] = {
            "id": wid,
            "attachment": art_fighter.WEAPON_ATTACHMENT[kind],
            "idle": w["idle"],
            "attacks": [{"animation": a["animation"], "distance": a["distance"],
                         "hit": a["hit"]} for a in w["attacks"]],
            "up_attack": next(a["animation"] for a in w["attacks"] if a["role"] == "up"),
            "down_attack": next(a["animation"] for a in w["attacks"] if a["role"] == "down"),
            "deaths": w["deaths"],
            "duel_attacks": [{"animation": d, "hits": _events(rig, d)} for d in w["duel"]],
            "duel_hit": w["duel_hit"],
            # how far in front of the hip the duel combos land their blows
            "duel_reach": max(a["distance"] for a in w["attacks"]),
            "trail": list(TRAIL) if kind != "fist" else None,
        }
    return {
        "file": "Skeletons/Fighter",
        "height": round(hum.b.height, 2),
        "hip_bone": "body",
        "trail_bones": list(TRAIL),
        "hit_event": "hit",
        "weapon_slot": "weapon",
        "skins": [s for s in rig.skins],
        "weapons": weapons,
    }


def enemy_manifest(fig):
    anims = fig.rig.animations
    return {
        "file": "Skeletons/" + fig.rig.name,
        "height": round(fig.hum.b.height, 2),
        "hip_bone": "body",
        "skins": list(fig.rig.skins),
        "runs": {"slow": "run_slow", "fast": "run_fast"},
        "attacks": sorted(a for a in anims if a.startswith("attack_")),
        "deaths": sorted(a for a in anims if a.startswith("dead_")),
        "behit": "behit" if "behit" in anims else None,
        "appear": "appear" if "appear" in anims else None,
        "strike_event": "strike" if "appear" in anims else None,
        "strike_time": _events(fig.rig, "appear")[0] if "appear" in anims else None,
    }


def boss_manifest(fig):
    anims = fig.rig.animations
    return {
        "file": "Skeletons/" + fig.rig.name,
        "height": round(fig.hum.b.height, 2),
        "hip_bone": "body",
        "skins": list(fig.rig.skins),
        "appear": "appear",
        "standing": "standing",
        "attacks": ["attack_1", "attack_2", "attack_3"],
        "finish": "finish",
        "behits": ["behit_1", "behit_2"],
        "deaths": ["dead_1", "dead_2"],
        "events": {"appear": "appear", "attack": "attack", "kill": "kill"},
        "event_times": {a: _events(fig.rig, a) for a in sorted(anims) if _events(fig.rig, a)},
    }


def check_fighter(info):
    for kind, w in info.items():
        for a in w["attacks"]:
            d = a["distance"]
            if not (MIN_DISTANCE <= d <= MAX_DISTANCE):
                raise SystemExit("%s: strike distance %.2f outside [%.1f, %.1f]"
                                 % (a["animation"], d, MIN_DISTANCE, MAX_DISTANCE))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(here, "..", "assets"))
    ap.add_argument("--report", action="store_true", help="print heights and strike distances")
    args = ap.parse_args()
    skel_dir = os.path.join(args.out, "Skeletons")
    weapon_dir = os.path.join(args.out, "Weapons")
    os.makedirs(skel_dir, exist_ok=True)
    os.makedirs(weapon_dir, exist_ok=True)

    manifest = {}
    rig, hum, info = art_fighter.build_fighter()
    check_fighter(info)
    rig.write(os.path.join(skel_dir, "Fighter.json"))
    manifest["Fighter"] = fighter_manifest(rig, hum, info)
    for fig in art_enemies.build_enemies():
        fig.rig.write(os.path.join(skel_dir, fig.rig.name + ".json"))
        manifest[fig.rig.name] = enemy_manifest(fig)
    for fig in art_bosses.build_bosses():
        fig.rig.write(os.path.join(skel_dir, fig.rig.name + ".json"))
        manifest[fig.rig.name] = boss_manifest(fig)
    banner = art_banner.build_banner()
    banner.write(os.path.join(skel_dir, "ReadyBanner.json"))
    manifest["ReadyBanner"] = {"file": "Skeletons/ReadyBanner", "skins": ["default"],
                               "animation": "ready", "duration": 1.6,
                               "attachments": ["READY", "GO!"], "pixels_per_unit": 40}
    with open(os.path.join(skel_dir, "manifest.json"), "w") as f:
        json.dump(manifest, f, indent=2)
        f.write("\n")
    for entry in CATALOGUE:
        with open(os.path.join(weapon_dir, entry[0] + ".json"), "w") as f:
            json.dump(weapon_asset(entry, info), f, indent=2)
            f.write("\n")

    if args.report:
        for name, m in manifest.items():
            if "height" in m:
                print("%-8s height %.2f" % (name, m["height"]))
        for kind, w in info.items():
            for a in w["attacks"]:
                print("%-18s %5.2f %s" % (a["animation"], a["distance"], a["role"] or ""))


if __name__ == "__main__":
    main()
