#!/usr/bin/env python3
"""The performance table for two or more Release build folders, measured side by side:
every round runs each measure once for every build in turn, so a busy moment of the
machine falls on all builds alike, and the table gives the medians over the rounds.

  headless level 45      bench_game_level CrowdLevelHeadless/45: game seconds per wall second
  --render level 45      brawler --headless --render --level 45 --autoplay --seconds 20: frame median / p99
  window level 45        bench_game_level WindowedLevel/45: cores at 60 Hz, frame median
  idle menu, window      bench_game_menu WindowedIdleMenu: cores, frame median, frames a second
  idle menu, program     brawler in a window on a fresh save, idle on its main menu: the cores
                         of the whole process (every thread) from 5 s to 15 s after its start
  start, headless/window brawler --frames 1 on a fresh save: wall milliseconds to the first frame
                         shown (the report's first_frame_at) and to the exit (medians of 5 a round)

The window rows need a display: run it under xvfb-run -a.
usage: xvfb-run -a bench/side-by-side.py [--rounds N] BUILD_DIR [BUILD_DIR...]
"""
import argparse
import importlib.util
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

# One start is timed as bench/start-to-first-frame.py times it.
_spec = importlib.util.spec_from_file_location(
    "start_to_first_frame", os.path.join(os.path.dirname(os.path.abspath(__file__)), "start-to-first-frame.py"))
START = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(START)


def bench_counters(build, program, name_filter, env):
    out = subprocess.run([os.path.join(build, program), f"--benchmark_filter={name_filter}",
                          "--benchmark_format=json"], env=env, capture_output=True, text=True, check=True)
    runs = json.loads(out.stdout)["benchmarks"]
    return runs[0]


def headless_level(build, env, scratch):
    return {"headless x": bench_counters(build, "bench_game_level", "CrowdLevelHeadless/45", env)["x_realtime"]}


def render_level(build, env, scratch):
    report = os.path.join(scratch, "render.json")
    store = os.path.join(scratch, "render.db")
    for path in (report, store):
        if os.path.exists(path):
            os.remove(path)
    subprocess.run([os.path.join(build, "brawler"), "--headless", "--render", "--store", store, "--level", "45",
                    "--autoplay", "--seconds", "20", "--report", report], env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)
    with open(report) as f:
        frames = json.load(f)["frame_ms"]
    return {"render median ms": frames["median"], "render p99 ms": frames["p99"]}


def window_level(build, env, scratch):
    run = bench_counters(build, "bench_game_level", "WindowedLevel", env)
    return {"window cores": run["cores_at_60hz"], "window median ms": run["median_ms"]}


def idle_menu(build, env, scratch):
    run = bench_counters(build, "bench_game_menu", "WindowedIdleMenu", env)
    figures = {"menu cores": run["cores"], "menu median ms": run["median_ms"]}
    if "fps" in run:
        figures["menu fps"] = run["fps"]
    return figures


def process_cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def idle_menu_program(build, env, scratch):
    store = os.path.join(scratch, "menu.db")
    if os.path.exists(store):
        os.remove(store)
    program = subprocess.Popen([os.path.join(build, "brawler"), "--store", store, "--seconds", "17"], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(5.0)
    cpu, wall = process_cpu_seconds(program.pid), time.monotonic()
    time.sleep(10.0)
    cores = (process_cpu_seconds(program.pid) - cpu) / (time.monotonic() - wall)
    program.wait()
    return {"menu program cores": cores}


def start(build, env, scratch):
    figures = {}
    for windowed in (False, True) if env.get("DISPLAY") else (False,):
        mode = "window" if windowed else "headless"
        runs = [START.once(os.path.join(build, "brawler"), windowed, scratch, env) for _ in range(5)]
        figures[f"start {mode} to exit ms"] = statistics.median(wall for wall, _, _ in runs)
        firsts = [first for _, _, first in runs if first is not None]
        if firsts:
            figures[f"start {mode} to first frame ms"] = statistics.median(firsts)
    return figures


MEASURES = (headless_level, render_level, window_level, idle_menu, idle_menu_program, start)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("builds", nargs="+")
    args = parser.parse_args()
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    if not env.get("DISPLAY"):
        print("no display: the window rows are left out (run under xvfb-run -a)", file=sys.stderr)
    measures = MEASURES if env.get("DISPLAY") else (headless_level, render_level, start)
    samples = {b: {} for b in args.builds}
    with tempfile.TemporaryDirectory() as scratch:
        for _ in range(args.rounds):
            for measure in measures:
                for build in args.builds:
                    for key, value in measure(build, env, scratch).items():
                        samples[build].setdefault(key, []).append(value)
    keys = list(dict.fromkeys(k for b in args.builds for k in samples[b]))
    print("| measure | " + " | ".join(args.builds) + " |")
    print("| --- |" + " --- |" * len(args.builds))
    for key in keys:
        cells = []
        for build in args.builds:
            values = samples[build].get(key)
            if not values:
                cells.append("-")
                continue
            cells.append(f"{statistics.median(values):.4g} ({min(values):.4g}-{max(values):.4g})")
        print(f"| {key} | " + " | ".join(cells) + " |")
    print(f"\n{args.rounds} rounds; load average at the end: {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
