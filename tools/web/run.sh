#!/usr/bin/env bash
# ./run --web [--build-only] [--port N]: builds build-web/, then serves it and the time
# service at http://127.0.0.1:PORT/ (8080 unless given) until stopped.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
port=8080 build_only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --port) port=${2:?--port needs a number}; shift ;;
    --port=*) port=${1#--port=} ;;
    *) echo "./run --web: unknown option $1 (--build-only, --port N)" >&2; exit 2 ;;
  esac
  shift
done
"$top/tools/web/build.sh" build-web
if [ $build_only = 1 ]; then
  echo "Built $top/build-web"
  exit 0
fi
"$top/tools/setup.sh" build-release Release -DBRAWLER_TESTS=OFF -DBRAWLER_BENCH=OFF
"$top/tools/web/serve.sh" "$top/build-release/brawler" "$top/build-web" "$port" | {
  read -r url
  echo "Tarnwick Brawler is served at $url (Ctrl+C stops it)"
  cat
}
