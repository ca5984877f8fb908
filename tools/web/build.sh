#!/usr/bin/env bash
# Builds the game for browsers into build-web/ (index.html, brawler.js, brawler.wasm,
# brawler.data and their .gz copies), the libraries first when they are not built yet.
# usage: tools/web/build.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tools/web/packages.sh"
build_dir=${1:-build-web}
prefix=$("$top/tools/web/build-deps.sh" | tail -1)
ensure_packages fontconfig fonts-dejavu-core fonts-league-spartan gzip ccache
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
# Compiled objects are cached outside the clone, as the desktop build's are.
export CCACHE_BASEDIR="$top" CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/brawler/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}" CCACHE_NOHASHDIR=1
emcmake cmake -S "$top" -B "$top/$build_dir" -DCMAKE_BUILD_TYPE=Release -DBRAWLER_WEB_PREFIX="$prefix" \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >&2
cmake --build "$top/$build_dir" -j "$jobs" >&2
