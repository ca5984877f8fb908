#!/usr/bin/env bash
# Builds the Debian package and prints the path of the .deb.
# usage: tools/package.sh                  build-package/: Release, no tests or benchmarks,
#                                          with Debian's hardening flags
#        tools/package.sh --from BUILD_DIR a build directory already built
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --from ]; then
  build_dir=$(cd "$2" && pwd)
else
  # Debian's own flags for hardening (stack protector, fortified libc calls, relocations
  # read-only and bound at start), without its -g -O2: Release picks those.
  flags() {
    (cd "$top" && DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-g -O2" \
      dpkg-buildflags --get "$1")
  }
  "$top/tools/setup.sh" build-package Release -DBRAWLER_TESTS=OFF -DBRAWLER_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS=$(flags CPPFLAGS) $(flags CXXFLAGS)" "-DCMAKE_EXE_LINKER_FLAGS=$(flags LDFLAGS)"
  build_dir=$top/build-package
fi
log=$(cd "$build_dir" && cpack -G DEB 2>&1) || { echo "$log" >&2; exit 1; }
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$log")
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
  echo "$log" >&2
  echo "cpack made no .deb" >&2
  exit 1
fi
echo "$deb"
