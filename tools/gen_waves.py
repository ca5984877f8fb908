#!/usr/bin/env python3
"""Writes the wave assets of the crowd levels: assets/Waves/Wave01.json ... Wave49.json.

Every level 1..49 that is not a multiple of ten (those are boss duels) gets one
asset. Difficulty rises smoothly over the fifty levels:
  - waves per level (Max) from 3 at level 1 to 10 at level 49;
  - Enemy01 per wave from 2-3 up to 4-6;
  - Enemy02 (knocked back, strikes after its be-hit) from level 4, 0-1 per wave,
    then 1-2 from level 20 and 2-3 from level 36;
  - Enemy03 (re-appears behind the fighter) from level 8, 0-1 per wave, then 1-2
    from level 26 and 2-3 from level 44.
Counts are drawn in [min, max): max is exclusive, so "min 2, max 4" gives 2 or 3.
Running speed is not read from the asset (it follows the level and wave number);
BaseSpeed records the first wave's mean speed for reference.

Usage: tools/gen_waves.py [assets dir]   (default: the assets folder of this tree)
"""
import json
import os
import sys


def wave_config(level):
    t = (level - 1) / 48.0
    e01_min = 2 + round(2 * t)
    e01_max = e01_min + 2 + (1 if level >= 25 else 0)
    e02_min = 0 if level < 4 else (level - 4) // 16
    e02_max = 0 if level < 4 else e02_min + 2
    e03_min = 0 if level < 8 else (level - 8) // 18
    e03_max = 0 if level < 8 else e03_min + 2
    return {
        "BaseSpeed": round(16 + level * 0.15, 2),
        "enemy01Min": e01_min,
        "enemy01Max": e01_max,
        "enemy02Min": e02_min,
        "enemy02Max": e02_max,
        "enemy03Min": e03_min,
        "enemy03Max": e03_max,
        "Max": round(3 + 7 * t),
    }


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    folder = os.path.join(root, "Waves")
    os.makedirs(folder, exist_ok=True)
    for level in range(1, 50):
        if level % 10 == 0:
            continue
        config = wave_config(level)
        assert config["enemy01Min"] + config["enemy02Min"] + config["enemy03Min"] >= 1
        path = os.path.join(folder, "Wave%02d.json" % level)
        with open(path, "w") as out:
            json.dump(config, out, indent=2)
            out.write("\n")
    print("wrote", len([l for l in range(1, 50) if l % 10]), "wave assets to", folder)


if __name__ == "__main__":
    main()
