#!/usr/bin/env bash
# Installs the Debian packages that Gridvane needs, asking apt only when one
# of them is missing.
#   scripts/install-deps.sh             build and run the window (run.sh)
#   scripts/install-deps.sh test        also every test, the sanitizer and fuzz runs and the package checks (test.sh)
#   scripts/install-deps.sh bench       also the benchmarks (bench/run-benchmarks.sh)
#   scripts/install-deps.sh windows     also the Windows cross build and Wine (scripts/windows-tests.sh)
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libsqlite3-dev nlohmann-json3-dev
  qt6-l10n-tools qt6-translations-l10n
  fonts-liberation
)
for group in "$@"; do
  case $group in
    test)
      packages+=(
        googletest libgtest-dev libgmock-dev
        clang libclang-rt-14-dev
        dpkg-dev desktop-file-utils lintian help2man appstream
      ) ;;
    bench) packages+=(libbenchmark-dev) ;;
    windows)
      packages+=(
        g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis locales
        dpkg-dev tcl xvfb x11-utils xdotool openbox imagemagick poppler-utils
      ) ;;
    *) echo "install-deps.sh: unknown group '$group' (test, bench, windows)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  # A fresh machine has stale package lists.
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
