#!/usr/bin/env bash
# Installs the Debian packages the game needs (when missing and we are root),
# then configures and builds one build directory.
# usage: tools/setup.sh BUILD_DIR BUILD_TYPE [extra cmake args...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1; shift
build_type=$1; shift

packages=(cmake g++ pkg-config libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libsdl2-image-dev
          libsdl2-mixer-dev libsqlite3-dev nlohmann-json3-dev libcpp-httplib-dev
          libgtest-dev libbenchmark-dev xvfb libfontconfig-dev fonts-league-spartan ccache
          dpkg-dev lintian redis-server libhiredis-dev libssl-dev python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
    echo "Installing: ${missing[*]}" >&2
    apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
  else
    echo "Missing packages: ${missing[*]} (run as root once, or install them with apt-get)" >&2
    exit 1
  fi
fi

jobs=$(nproc 2>/dev/null || echo 2)
# Compiled objects are cached outside the clone, so a fresh clone on the same machine
# (CI, a second checkout) rebuilds only what changed.
export CCACHE_BASEDIR="$top" CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/brawler/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}" CCACHE_NOHASHDIR=1
cmake -S "$top" -B "$top/$build_dir" -DCMAKE_BUILD_TYPE="$build_type" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >&2
cmake --build "$top/$build_dir" -j "$jobs" >&2
