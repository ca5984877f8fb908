# Sourced by the web scripts. ensure_packages PKG...: installs the Debian packages that
# are missing (when we are root), or says which and fails. A package whose program is
# already on the PATH (node for nodejs) counts as there.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    command -v "${p%js}" >/dev/null 2>&1 && continue
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" != 0 ] || ! command -v apt-get >/dev/null; then
    echo "Missing packages: ${missing[*]} (run as root once, or install them with apt-get)" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}" >&2
  apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
}
