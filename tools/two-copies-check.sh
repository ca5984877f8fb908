#!/usr/bin/env bash
# Two copies of the game started at once on one save, from outside:
#  1. TRIALS times (default 30), two level-1 wins on a save that does not exist yet:
#     every copy that exits 0 with a win has its 27 coins in COIN_KEY, no more.
#  2. Two copies buying weapon 3 at once with 5000 coins: 4000 left, weapon 3 owned.
#  3. Two copies claiming the daily gift at once: it is paid once.
# usage: tools/two-copies-check.sh BRAWLER [TRIALS]
set -euo pipefail
brawler=$(realpath "$1")
trials=${2:-30}
work=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
status=0
fail() { echo "FAIL: $*"; status=1; }
coins() { "$brawler" --store "$1" store get COIN_KEY 2>/dev/null | sed 's/[^0-9]//g'; }

# Starts two copies with the same arguments (after the save's path) at once and
# waits for both; their exit codes go to $work/rc-1 and $work/rc-2. With
# seed_base set, copy N plays with seed seed_base + N. pace is --headless (as fast
# as the machine goes) or empty: in real time, under the dummy video driver, so that
# both copies have their screen up for a while before they tap, as players would.
seed_base=""
pace=--headless
both() {
  local save=$1
  shift
  local pids=()
  for copy in 1 2; do
    local seed=()
    [ -n "$seed_base" ] && seed=(--seed $((seed_base + copy)))
    ( set +e; "$brawler" $pace --store "$save" "${seed[@]}" "$@" --report "$work/report-$copy.json" \
        --log "$work/log-$copy.txt" >/dev/null 2>&1; echo $? > "$work/rc-$copy" ) &
    pids+=($!)
  done
  wait "${pids[@]}"
}

won_copies=0
lost_runs=0
for i in $(seq 1 "$trials"); do
  save="$work/new-$i.db"
  both "$save" --seed 7 --level 1 --autoplay --until-result
  wins=0
  for copy in 1 2; do
    if [ "$(cat "$work/rc-$copy")" = 0 ] && grep -q '"result": "win"' "$work/report-$copy.json"; then
      wins=$((wins + 1))
    fi
    grep -q "playing on a copy of its values in memory\|keeping settings in memory only" \
      "$work/log-$copy.txt" && lost_runs=$((lost_runs + 1))
  done
  won_copies=$((won_copies + wins))
  held=$(coins "$save")
  held=${held:-0}
  [ "$held" -eq $((27 * wins)) ] || fail "trial $i: $wins winning copies, COIN_KEY $held"
done
echo "level 1: $trials trials, $won_copies winning copies, $lost_runs copies off the file"

pace=""
buy="$work/buy.txt"
printf '0.5 click tab0\n0.7 click weapon-3\n1.0 click BuyYesNoDialog/buyButton\n' > "$buy"
save="$work/shop.db"
"$brawler" --store "$save" store set COIN_KEY string '{"value":5000}' >/dev/null
both "$save" --scene Shop --input "$buy" --seconds 2
left=$(coins "$save")
owned=$("$brawler" --store "$save" store get Weapon_3 2>/dev/null || echo 1)
echo "weapon 3 bought by two copies at once: $left coins left, Weapon_3 = $owned"
[ "$left" = 4000 ] && [ "$owned" = 0 ] || fail "weapon 3: expected 4000 coins and Weapon_3 0"

"$brawler" time-server --port 0 > "$work/server.txt" 2>&1 &
server=$!
for _ in $(seq 1 50); do grep -q "http://" "$work/server.txt" && break; sleep 0.1; done
url=$(grep -o 'http://[^ ]*' "$work/server.txt" | head -n 1)
claim="$work/claim.txt"
printf '1.0 click timerButton\n' > "$claim"
# Each copy alone first, on a save of its own: the gift its seed draws.
# Seeds 1 and 2 draw different gifts (20 and 45), so the sum of two would show.
seed_base=0
for copy in 1 2; do
  "$brawler" --store "$work/alone-$copy.db" --seed $((seed_base + copy)) --scene MainMenu \
    --time-url "$url" --input "$claim" --seconds 8 >/dev/null 2>&1
  eval "alone_$copy=$(coins "$work/alone-$copy.db")"
done
save="$work/gift.db"
both "$save" --scene MainMenu --time-url "$url" --input "$claim" --seconds 8
paid=$(coins "$save")
paid=${paid:-0}
echo "gift claimed by two copies at once: $paid coins paid (alone, the copies draw $alone_1 and $alone_2)"
[ "$paid" = "$alone_1" ] || [ "$paid" = "$alone_2" ] || fail "gift: $paid coins is not one copy's gift"

exit "$status"
