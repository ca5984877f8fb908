#!/usr/bin/env python3
"""Start to the first frame: the wall time of a program that starts, shows its first
frame of the main menu and ends (--frames 1), headless and, when there is a display,
in a window, for one or more builds run in turn, each on a fresh save. Prints the
median and quartiles in milliseconds per build and mode, and the median processor
time the program took (its threads together), which a busy machine sways less.

usage: xvfb-run -a bench/start-to-first-frame.py [--runs N] BRAWLER [BRAWLER...]
"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time


def once(binary, windowed, scratch, env):
    store = os.path.join(scratch, "start.db")
    if os.path.exists(store):
        os.remove(store)
    command = [binary, "--store", store, "--frames", "1"]
    if not windowed:
        command.insert(1, "--headless")
    start = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = (time.perf_counter() - start) * 1000.0
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise subprocess.CalledProcessError(child.returncode, command)
    return wall, (usage.ru_utime + usage.ru_stime) * 1000.0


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
            walls = [wall for wall, _ in samples]
            q = statistics.quantiles(walls, n=4)
            cpu = statistics.median(cpu for _, cpu in samples)
            print(f"{'window  ' if windowed else 'headless'} {statistics.median(walls):7.1f} ms "
                  f"(quartiles {q[0]:.1f}-{q[2]:.1f}), processor {cpu:.1f} ms  {binary}")


if __name__ == "__main__":
    main()
