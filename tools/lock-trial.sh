#!/usr/bin/env bash
# Plays a level-1 win in real time in a virtual window while a second program holds
# the save's write lock from second LOCK_FROM (10) to second LOCK_UNTIL (18), then
# prints what the save holds; a lock held past the run's end leaves the journal,
# which the `store get` after it (not a game start) leaves alone, and a next start
# (START_AGAIN=1) writes.
# usage: [LOCK_FROM=s] [LOCK_UNTIL=s] [START_AGAIN=1] tools/lock-trial.sh [BRAWLER] [WORK_DIR] [PLAIN_START_BALANCE]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
brawler=${1:-$top/build/brawler}
work=${2:-$(mktemp -d)}
start_balance=${3:-}
save=$work/save.db
rm -f "$save" "$save"-wal "$save"-shm "$save".pending
"$brawler" --store "$save" store dump >/dev/null
# A plain integer of any size, as another tool may write it (the store command
# takes 32-bit ones only).
if [ -n "$start_balance" ]; then
    python3 -c 'import sqlite3, sys; db = sqlite3.connect(sys.argv[1]); db.execute("INSERT OR REPLACE INTO settings VALUES (?, 0, ?, NULL)", ("COIN_KEY", int(sys.argv[2]))); db.commit()' "$save" "$start_balance"
fi

python3 - "$save" "${LOCK_FROM:-10}" "${LOCK_UNTIL:-18}" <<'PY' &
import sqlite3, sys, time
lock_from, lock_until = float(sys.argv[2]), float(sys.argv[3])
time.sleep(lock_from)
db = sqlite3.connect(sys.argv[1], isolation_level=None, timeout=30)
db.execute("BEGIN IMMEDIATE")
print("lock held", flush=True)
time.sleep(lock_until - lock_from)
db.execute("COMMIT")
print("lock released", flush=True)
PY
locker=$!
rc=0
SDL_AUDIODRIVER=dummy xvfb-run -a "$brawler" --store "$save" --seed 7 --level 1 --autoplay --until-result \
    --report "$work/report.json" --log "$work/log.txt" || rc=$?
echo "rc $rc"
cat "$work/report.json"
grep -iE "pending|busy|payout" "$work/log.txt" || true
echo "after the run:"
"$brawler" --store "$save" store get COIN_KEY || true
"$brawler" --store "$save" store get LevelManager_CurrentLevel || true
ls "$save".pending 2>/dev/null && echo "journal left for the next start" || true
wait "$locker"
if [ "${START_AGAIN:-}" = 1 ]; then
    echo "after the next start:"
    SDL_AUDIODRIVER=dummy "$brawler" --headless --store "$save" --scene MainMenu --frames 2 --log "$work/log2.txt"
    grep -iE "pending|earlier run" "$work/log2.txt" || true
    "$brawler" --store "$save" store get COIN_KEY || true
    "$brawler" --store "$save" store get LevelManager_CurrentLevel || true
    ls "$save".pending 2>/dev/null || echo "no journal left"
fi
