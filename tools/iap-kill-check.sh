#!/usr/bin/env bash
# Buys the 26000-coin pack N times (default 20), each run killed with SIGKILL at a
# random moment, then starts the game once cleanly and checks that every approved
# purchase was paid exactly once and that none was finished without its coins.
# usage: tools/iap-kill-check.sh BRAWLER [RUNS]
set -euo pipefail
brawler=$(realpath "$1")
runs=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
store="$work/player.db"
printf '1.0 click coinPackButton\n1.5 click IAP2\n' > "$work/buy.txt"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

# --render draws every frame, so a run lasts long enough for the kill to land
# anywhere: before the tap, at the sheet, after the store's record, after the
# credit. One run on a scratch store, to its end, measures how long a run takes.
run() {
  "$brawler" --headless --render --store "$1" --scene MainMenu --iap approve \
             --input "$work/buy.txt" --seconds 3 >/dev/null 2>&1
}
start=$(date +%s%N)
run "$work/scratch.db"
run_ms=$(( ($(date +%s%N) - start) / 1000000 ))
# A little past the end too: a loaded machine runs slower than the measured run.
span_ms=$(( run_ms * 5 / 4 ))
echo "an uninterrupted run takes ${run_ms} ms; kills land at random within ${span_ms} ms"
for i in $(seq 1 "$runs"); do
  "$brawler" --headless --render --store "$store" --scene MainMenu --iap approve \
             --input "$work/buy.txt" --seconds 3 >/dev/null 2>&1 &
  pid=$!
  delay=$(awk -v r="$RANDOM" -v span="$span_ms" 'BEGIN { printf "%.3f", (r % span) / 1000 }')
  sleep "$delay"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # What this kill left behind; the next start's connect repairs it.
  left=$("$brawler" --store "$store" purchases | awk -F'\t' '$4 == "open" { print $5 }' | sort | uniq -c | xargs)
  echo "run $i killed after ${delay}s: ${left:-nothing open}"
done

echo "after the killed runs:"
"$brawler" --store "$store" purchases | awk -F'\t' '{ print "  " $3, $4, $5 }' | sort | uniq -c

# The clean start: the store connects and delivers every open transaction again.
"$brawler" --headless --store "$store" --scene MainMenu --iap approve --seconds 2 >/dev/null 2>&1
"$brawler" --store "$store" purchases > "$work/purchases.txt"
echo "after the clean start:"
awk -F'\t' '{ print "  " $3, $4, $5 }' "$work/purchases.txt" | sort | uniq -c

balance=$("$brawler" --store "$store" store get COIN_KEY 2>/dev/null | sed 's/[^0-9]//g' || true)
balance=${balance:-0}
credited=$(awk -F'\t' '$5 == "credited"' "$work/purchases.txt" | wc -l)
purchased=$(awk -F'\t' '$3 == "purchased"' "$work/purchases.txt" | wc -l)
unpaid=$(awk -F'\t' '$3 == "purchased" && $5 != "credited"' "$work/purchases.txt" | wc -l)
finished_unpaid=$(awk -F'\t' '$3 == "purchased" && $4 == "finished" && $5 != "credited"' "$work/purchases.txt" | wc -l)
echo "balance $balance, credited transactions $credited, approved transactions $purchased"
status=0
[ "$balance" -eq $((26000 * credited)) ] || { echo "FAIL: balance is not 26000 x credited"; status=1; }
[ "$unpaid" -eq 0 ] || { echo "FAIL: $unpaid approved transactions were not paid"; status=1; }
[ "$finished_unpaid" -eq 0 ] || { echo "FAIL: $finished_unpaid finished without their coins"; status=1; }
[ $status -eq 0 ] && echo "OK: every approved purchase paid exactly once, none finished unpaid"
exit $status
