#!/usr/bin/env bash
# Checks that replays play back alike across compilers and standard libraries: builds
# the game a second time with clang and libc++ (the library the web build's toolchain
# uses), records fights with each build (a level, a duel, an endless run past its boss
# wave, arrow keys only) and verifies every recording with the other build.
# usage: tools/replay-cross-check.sh BUILD_DIR   (a GCC build, as tools/setup.sh makes it)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
gcc_brawler="$top/$1/brawler"
packages=(clang libc++-dev libc++abi-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
  else
    echo "Missing packages: ${missing[*]}" >&2
    exit 1
  fi
fi
CXX=clang++ cmake -S "$top" -B "$top/build-libcxx" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-stdlib=libc++ \
  -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++ -DBRAWLER_TESTS=OFF -DBRAWLER_BENCH=OFF >&2
cmake --build "$top/build-libcxx" -j "${JOBS:-8}" --target brawler >&2
clang_brawler="$top/build-libcxx/brawler"

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fights=("--seed 7 --level 1 --until-result" "--seed 3 --level 10 --until-result"
        "--seed 12 --scene Endless --seconds 300" "--seed 13 --level 20 --until-result")
failures=0
for build in gcc clang; do
  if [ "$build" = gcc ]; then recorder=$gcc_brawler; verifier=$clang_brawler; else recorder=$clang_brawler; verifier=$gcc_brawler; fi
  for i in "${!fights[@]}"; do
    file="$scratch/$build-$i.json"
    rm -f "$scratch/store.db"
    # shellcheck disable=SC2086
    "$recorder" --headless --data "$top/assets" --store "$scratch/store.db" --autoplay ${fights[$i]} --record "$file" 2>/dev/null
    if verdict=$("$verifier" --data "$top/assets" verify "$file" 2>/dev/null); then
      echo "recorded by $build, verified by the other: $verdict"
    else
      echo "recorded by $build, refused by the other: $verdict" >&2
      failures=$((failures + 1))
    fi
  done
done
[ "$failures" = 0 ] || { echo "replay-cross-check: $failures recordings refused" >&2; exit 1; }
