#!/usr/bin/env bash
# Builds the web version into build-web/ and plays it in headless Chromium (tests/web),
# served by the desktop program's time-server from an already built BUILD_DIR.
# usage: tools/web/test.sh BUILD_DIR
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tools/web/packages.sh"
build=$(cd "$1" && pwd)
start=$(date +%s)
"$top/tools/web/build.sh" build-web
ensure_packages chromium nodejs npm
# puppeteer-core from the npm registry, pinned by the lock file.
if [ ! -d "$top/tests/web/node_modules/puppeteer-core" ]; then
  (cd "$top/tests/web" && npm ci --no-audit --no-fund --loglevel=error >&2)
fi
work=$(mktemp -d)
site_log="$work/site"
# The desktop's first menu frame, for the page's to be held against.
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/brawler" --headless --render --scene MainMenu --frames 1 \
  --screenshot "$work/menu.png" --store "$work/menu.db"
"$top/tools/web/serve.sh" "$build/brawler" "$top/build-web" 0 "sqlite:$work/service.db" >"$site_log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
site=""
for _ in $(seq 1 100); do
  site=$(head -1 "$site_log" 2>/dev/null || true)
  [ -n "$site" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
[ -n "$site" ] || { echo "The web build could not be served" >&2; exit 1; }
node "$top/tests/web/web-tests.mjs" --site "$site" --desktop-menu "$work/menu.png"
echo "Web tests passed in $(( $(date +%s) - start )) s."
