#!/usr/bin/env bash
# Builds the web version and the desktop server, serves them, and prints the web
# build's figures (bench/web/bench-web.mjs). Not a test: figures, no verdicts.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
"$top/tools/web/build.sh" build-web
"$top/tools/setup.sh" build-release Release -DBRAWLER_TESTS=OFF -DBRAWLER_BENCH=OFF
[ -d "$top/tests/web/node_modules/puppeteer-core" ] || (cd "$top/tests/web" && npm ci --no-audit --no-fund --loglevel=error >&2)
log=$(mktemp)
"$top/tools/web/serve.sh" "$top/build-release/brawler" "$top/build-web" >"$log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 1 100); do [ -s "$log" ] && break; sleep 0.1; done
node "$top/bench/web/bench-web.mjs" --site "$(head -1 "$log")"
