#!/usr/bin/env python3
"""Checks from outside that the time client and server hold their limits.

  1. A time service that trickles one header line a second: a 5 s headless run
     ends within 8 s, and SIGTERM ends a run (headless, and in a window under
     xvfb-run when it is there) within 2 s.
  2. `brawler time-server` with 200 slow connections open (a header byte every
     second, never finishing) and then 1000 idle ones still answers a fresh
     request within 1 s.

usage: tools/time_limits_check.py [BRAWLER]   (default build/brawler)
Prints one line a figure; exits 1 when a limit is missed.
"""
import os
import resource
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

BRAWLER = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/brawler")
failures = []


def figure(name, seconds, limit):
    ok = seconds <= limit
    print(f"{name}: {seconds:.2f} s (limit {limit} s) {'ok' if ok else 'MISSED'}", flush=True)
    if not ok:
        failures.append(name)


class TrickleService:
    """Accepts every connection and sends it one header line a second, for ever."""

    def __init__(self):
        self.listener = socket.socket()
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(64)
        self.port = self.listener.getsockname()[1]
        self.done = False
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while not self.done:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            threading.Thread(target=self.trickle, args=(client,), daemon=True).start()

    def trickle(self, client):
        try:
            client.sendall(b"HTTP/1.1 200 OK\r\n")
            n = 0
            while not self.done:
                time.sleep(1)
                client.sendall(b"X-Slow-%d: 1\r\n" % n)
                n += 1
        except OSError:
            pass
        finally:
            client.close()


def game(args, window=False):
    command = [BRAWLER] + args
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    if window:
        command = ["xvfb-run", "-a"] + command
    else:
        env["SDL_VIDEODRIVER"] = "dummy"
    store = tempfile.NamedTemporaryFile(suffix=".db", delete=False).name
    os.unlink(store)
    # Its own process group, so that xvfb-run and the game get the signal together.
    return subprocess.Popen(command + ["--store", store], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)


def timed_run(args, limit, window=False):
    started = time.monotonic()
    process = game(args, window)
    try:
        process.wait(timeout=limit + 60)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
    return time.monotonic() - started


def time_to_stop(args, after, window=False):
    process = game(args, window)
    time.sleep(after)
    signalled = time.monotonic()
    target = process.pid
    if window:
        # xvfb-run waits for its child: signal the game itself.
        found = subprocess.run(["pgrep", "-P", str(process.pid), "-f", BRAWLER], capture_output=True, text=True)
        target = int(found.stdout.split()[0]) if found.stdout.split() else process.pid
    os.kill(target, signal.SIGTERM)
    try:
        process.wait(timeout=60)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
    return time.monotonic() - signalled


def check_client():
    service = TrickleService()
    url = f"http://127.0.0.1:{service.port}/"
    common = ["--scene", "MainMenu", "--time-url", url]
    figure("headless 5 s run against a trickling service", timed_run(["--headless", "--seconds", "5"] + common, 8), 8)
    figure("SIGTERM to a headless run waiting for it", time_to_stop(["--headless", "--seconds", "600"] + common, 1.5), 2)
    if shutil.which("xvfb-run"):
        figure("5 s run in a window against it", timed_run(["--seconds", "5"] + common, 8, window=True), 8)
        figure("SIGTERM to a run in a window", time_to_stop(["--seconds", "600"] + common, 4, window=True), 2)
    else:
        print("xvfb-run not found: the window checks are skipped")
    service.done = True


def fresh_request(port):
    started = time.monotonic()
    with socket.create_connection(("127.0.0.1", port), timeout=10) as s:
        s.sendall(b"GET /time HTTP/1.0\r\n\r\n")
        answer = b""
        while chunk := s.recv(4096):
            answer += chunk
    elapsed = time.monotonic() - started
    if not answer.startswith(b"HTTP/1.1 200"):
        failures.append("fresh request answered")
        print("fresh request: no good answer:", answer[:80])
    return elapsed


def check_server():
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, 4096), hard))
    server = subprocess.Popen([BRAWLER, "time-server", "--port", "0"], stdout=subprocess.PIPE, text=True)
    try:
        line = server.stdout.readline()
        print("server says:", line.strip())
        port = int(line.split("http://127.0.0.1:")[1].split("/")[0])
        stop = threading.Event()
        slow = [socket.create_connection(("127.0.0.1", port)) for _ in range(200)]

        def drip():
            request = b"GET /time HTTP/1.1\r\nX-Slow: " + b"x" * 100000
            for i in range(len(request)):
                if stop.is_set():
                    return
                for s in slow:
                    try:
                        s.send(request[i:i + 1])
                    except OSError:
                        pass
                stop.wait(1)

        threading.Thread(target=drip, daemon=True).start()
        # The slowest of fresh requests made every half second while the slow ones
        # are open (the server cuts them off once their request time is up).
        worst = 0
        for _ in range(8):
            time.sleep(0.5)
            worst = max(worst, fresh_request(port))
        figure("slowest fresh request with 200 slow connections open", worst, 1)
        idle = [socket.create_connection(("127.0.0.1", port)) for _ in range(1000)]
        figure("fresh request with 1000 idle connections more", fresh_request(port), 1)
        stop.set()
        for s in slow + idle:
            s.close()
    finally:
        server.send_signal(signal.SIGTERM)
        if server.wait(timeout=10) != 0:
            failures.append("time-server ends cleanly on SIGTERM")
            print("time-server exit code:", server.returncode)


check_client()
check_server()
if failures:
    print("missed:", ", ".join(failures))
    sys.exit(1)
print("all limits held")
