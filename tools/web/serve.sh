#!/usr/bin/env bash
# Serves a built web folder and the time service from one address with the desktop
# program's time-server, prints the page's address on its first line, and serves until
# stopped; the game service keeps its boards in DB (sqlite:PATH or redis://HOST:PORT,
# the program's default when not given). usage: tools/web/serve.sh BRAWLER WEB_DIR [PORT [DB]]
set -euo pipefail
game=$1 web_dir=$2 port=${3:-0} db=${4:-}
announce=$(mktemp)
"$game" serve --web "$web_dir" --host 127.0.0.1 --port "$port" ${db:+--db "$db"} >"$announce" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true; rm -f "$announce"' EXIT INT TERM
url=""
for _ in $(seq 1 50); do
  url=$(sed -n 's/.*web build at \(http:[^ ,]*\).*$/\1/p' "$announce")
  [ -n "$url" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$url" ]; then
  echo "The server did not start: $(cat "$announce")" >&2
  exit 1
fi
echo "$url"
wait "$server"
