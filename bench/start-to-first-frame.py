#!/usr/bin/env python3
"""Start to the first frame: a program that starts, shows its first frame of the main
menu and ends (--frames 1), headless and, when there is a display, in a window, for one
or more builds run in turn, each on a fresh save. Prints per build and mode the median
time from the launch to the first frame shown (the report's first_frame_at; "-" for a
build that does not report it), the median and quartiles of the whole run to its exit,
and the median processor time the program took (its threads together), which a busy
machine sways less.

usage: xvfb-run -a bench/start-to-first-frame.py [--runs N] BRAWLER [BRAWLER...]
"""
import argparse
import json
import os
import statistics
import subprocess
import tempfile
import time


def once(binary, windowed, scratch, env):
    store = os.path.join(scratch, "start.db")
    report = os.path.join(scratch, "start.json")
    for path in (store, report):
        if os.path.exists(path):
            os.remove(path)
    command = [binary, "--store", store, "--frames", "1", "--report", report]
    if not windowed:
        command.insert(1, "--headless")
    launched = time.time()
    start = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = (time.perf_counter() - start) * 1000.0
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise subprocess.CalledProcessError(child.returncode, command)
    with open(report) as f:
        shown = json.load(f).get("first_frame_at", 0.0)
    first = (shown - launched) * 1000.0 if shown else None
    return wall, (usage.ru_utime + usage.ru_stime) * 1000.0, first


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("binaries", nargs="+")
    args = parser.parse_args()
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    modes = (False, True) if env.get("DISPLAY") else (False,)
    with tempfile.TemporaryDirectory() as scratch:
        times = {(b, w): [] for b in args.binaries for w in modes}
        for _ in range(args.runs):
            # In turn, so that a busy moment of the machine falls on every build alike.
            for windowed in modes:
                for binary in args.binaries:
                    times[(binary, windowed)].append(once(binary, windowed, scratch, env))
        for (binary, windowed), samples in times.items():
            walls = [wall for wall, _, _ in samples]
            q = statistics.quantiles(walls, n=4)
            cpu = statistics.median(cpu for _, cpu, _ in samples)
            firsts = [first for _, _, first in samples if first is not None]
            first = f"{statistics.median(firsts):7.1f} ms" if firsts else "      - ms"
            print(f"{'window  ' if windowed else 'headless'} first frame {first}, to the exit "
                  f"{statistics.median(walls):7.1f} ms (quartiles {q[0]:.1f}-{q[2]:.1f}), "
                  f"processor {cpu:.1f} ms  {binary}")


if __name__ == "__main__":
    main()
