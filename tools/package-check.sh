#!/usr/bin/env bash
# Makes the Debian package from a built build directory and checks it: the files it
# lays out, the dependencies it declares, lintian's verdict (errors fail; warnings and
# notes are shown), and that the packaged binary, unpacked into a scratch folder and
# started from /, finds its assets and wins level 1, saving in $XDG_DATA_HOME.
# usage: tools/package-check.sh BUILD_DIR
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
deb=$("$top/tools/package.sh" --from "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "package: $*" >&2; failures=$((failures + 1)); }

dpkg-deb -c "$deb" | awk '{print $1, $2, $NF}' >"$scratch/files"
has() { grep -q " \./$1\$" "$scratch/files" || fail "no $1 in $(basename "$deb")"; }
has usr/games/brawler
has usr/share/brawler/assets/Skeletons/Fighter.json
has usr/share/brawler/assets/Waves/Wave01.json
has usr/share/applications/brawler.desktop
has usr/share/icons/hicolor/scalable/apps/brawler.svg
has usr/share/man/man6/brawler.6.gz
has usr/share/doc/brawler/copyright
has usr/share/doc/brawler/changelog.Debian.gz
grep -q '^-rwxr-xr-x root/root \./usr/games/brawler$' "$scratch/files" || fail "usr/games/brawler is not an executable of root's"
if grep -v ' \./usr/\(games\|share\)/' "$scratch/files" | grep -v ' \./usr/$' | grep -q .; then
  fail "files outside /usr/games and /usr/share: $(grep -v ' \./usr/\(games\|share\)/' "$scratch/files" | grep -v ' \./usr/$' | tr '\n' ' ')"
fi

depends=$(dpkg-deb -f "$deb" Depends)
for p in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsqlite3-0 libfontconfig1 libc6 \
         libsdl2-mixer-2.0-0 fonts-dejavu-core; do
  grep -q "\(^\|, \)$p\( \|,\|$\)" <<<"$depends" || fail "Depends lacks $p: $depends"
done

# Every tag is shown, down to the pedantic ones; only errors (or lintian failing) fail.
if lintian --fail-on error --display-info --pedantic "$deb" >"$scratch/lintian" 2>&1; then
  sed -n '/^[EWIPXO]: /p' "$scratch/lintian"
else
  cat "$scratch/lintian"
  fail "lintian reports errors"
fi

# The installed layout, unpacked anywhere: the binary finds ../share/brawler/assets
# beside its own folder, and the save lands in $XDG_DATA_HOME, whatever the working folder.
dpkg-deb -x "$deb" "$scratch/root"
mkdir -p "$scratch/home" "$scratch/data"
run() { (cd / && env HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" "$scratch/root/usr/games/brawler" "$@"); }
if run --headless --seed 7 --level 1 --autoplay --until-result --report "$scratch/r.json" 2>"$scratch/run.log"; then
  grep -q '"result": "win"' "$scratch/r.json" || fail "level 1 did not end in a win: $(cat "$scratch/r.json")"
  grep -q '"coins": 27,' "$scratch/r.json" || fail "level 1 did not pay 27 coins: $(cat "$scratch/r.json")"
else
  fail "the packaged binary failed to play level 1: $(cat "$scratch/run.log")"
fi
save="$scratch/data/Tarnwick/Brawler/settings.db"
[ -f "$save" ] || fail "no save at \$XDG_DATA_HOME/Tarnwick/Brawler/settings.db: $(find "$scratch/data" "$scratch/home")"
[ -z "$(find "$scratch/home" -mindepth 1)" ] || fail "the run wrote under \$HOME despite \$XDG_DATA_HOME: $(find "$scratch/home")"
run store dump >"$scratch/dump" 2>&1 || true
grep -qx $'COIN_KEY\tstring\t{"value":27}' "$scratch/dump" || fail "the save does not hold the 27 coins: $(cat "$scratch/dump")"

if [ $failures -gt 0 ]; then
  echo "package: $failures check(s) failed on $deb" >&2
  exit 1
fi
echo "package: $deb checked (layout, dependencies, lintian, a run from /)"
