#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_ttf, SDL2_image, SDL2_mixer,
# FreeType, HarfBuzz, SQLite) from Debian's source packages, as static WebAssembly libraries
# into one prefix in the cache folder. A second run finds them and does nothing.
# Prints the prefix on its last line.
# usage: tools/web/build-deps.sh
set -euo pipefail

packages=(emscripten tcl nlohmann-json3-dev dpkg-dev cmake make pkg-config xz-utils)
sources=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype harfbuzz sqlite3)
# Bumped whenever the way the libraries are built changes, so old builds are not reused.
recipe=2

. "$(dirname "$0")/packages.sh"
ensure_packages "${packages[@]}"
as_root() { [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; }

# Source packages come from the same archive as the machine's binary packages: a
# deb-src entry mirroring each deb entry, added once.
ensure_deb_src() {
  apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:' && return 0
  if ! as_root; then
    echo "No deb-src entry: add one mirroring your deb entry (as root), then run again" >&2
    exit 1
  fi
  local list=/etc/apt/sources.list.d/debian.sources
  if [ -f "$list" ]; then
    sed 's/^Types: deb$/Types: deb-src/' "$list" >/etc/apt/sources.list.d/brawler-deb-src.sources
  elif [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >/etc/apt/sources.list.d/brawler-deb-src.list
  fi
  apt-get update -qq >&2
}
ensure_deb_src

version_of() { apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1; }
emver=$(emcc --version 2>/dev/null | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
key="em${emver}-r${recipe}"
for s in "${sources[@]}"; do key="$key-$s$(version_of "$s" | tr -c 'A-Za-z0-9.+\n' '_')"; done
cache="${XDG_CACHE_HOME:-$HOME/.cache}/brawler"
root="$cache/web-$(echo "$key" | sha1sum | cut -c1-12)"
prefix="$root/prefix"
# Debian's emscripten comes with its system libraries prebuilt in a frozen cache under
# /usr/share/emscripten, outside the clone: the build uses them as they are.

if [ -f "$root/done" ]; then
  echo "$prefix"
  exit 0
fi

echo "Building the web libraries into $root (once)" >&2
rm -rf "$root"
mkdir -p "$root/src" "$prefix"
echo "$key" >"$root/key"
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8

# Unpacked source tree of one package: its top folder.
unpack() {
  (cd "$root/src" && apt-get source -qq "$1" >/dev/null 2>&1 || apt-get source -qq "$1" >&2)
  find "$root/src" -mindepth 1 -maxdepth 1 -type d -name "$2-*" | head -1
}

cmake_build() {
  local dir=$1; shift
  emcmake cmake -S "$dir" -B "$dir/build-web" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >&2
  cmake --build "$dir/build-web" -j "$jobs" >&2
  cmake --install "$dir/build-web" >&2
}

# nlohmann's JSON is header-only: the system's headers, beside the libraries, since
# the toolchain does not look in /usr/include.
mkdir -p "$prefix/include"
cp -r /usr/include/nlohmann "$prefix/include/"

sdl=$(unpack libsdl2 libsdl2)
cmake_build "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF

ft=$(unpack freetype freetype)
cmake_build "$ft" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

# Text is shaped by HarfBuzz as on the desktop (the display face's kerning is in its
# OpenType tables), so the page's text sets exactly as the desktop's.
hb=$(unpack harfbuzz harfbuzz)
cmake_build "$hb" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_TESTS=OFF

ttf=$(unpack libsdl2-ttf libsdl2-ttf)
cmake_build "$ttf" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON

img=$(unpack libsdl2-image libsdl2-image)
# PNG through the bundled stb_image; every other format is off.
cmake_build "$img" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

mix=$(unpack libsdl2-mixer libsdl2-mixer)
# OGG through the bundled stb_vorbis and WAV built in; every other format is off.
cmake_build "$mix" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVPACK=OFF

# SQLite's source package is the full tree: its one-file amalgamation is made with tclsh.
sq=$(unpack sqlite3 sqlite3)
(cd "$sq" && mkdir -p amalgamation && cd amalgamation && ../configure --disable-tcl >&2 && make -j "$jobs" sqlite3.c >&2)
mkdir -p "$prefix/include" "$prefix/lib" "$prefix/lib/pkgconfig"
emcc -O2 -c "$sq/amalgamation/sqlite3.c" -o "$sq/amalgamation/sqlite3.o" \
  -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 >&2
emar rcs "$prefix/lib/libsqlite3.a" "$sq/amalgamation/sqlite3.o"
cp "$sq/amalgamation/sqlite3.h" "$sq/amalgamation/sqlite3ext.h" "$prefix/include/"

rm -rf "$root/src"
touch "$root/done"
echo "$prefix"
