#!/usr/bin/env bash
# windows-screenshots.sh [OUT]: the README's pictures of the Windows window,
# taken under Wine on a private X display: gridvane.exe of build/windows at
# start-up and with tests/windows/smoke.stg open (a red and a dark grey box),
# at 100% (WINE_DPI sets a prefix's resolution for other scales; Qt's own scale factor does not
# pass through Wine). OUT defaults to docs/. Needs scripts/windows-tests.sh
# to have built the window.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
program=build/windows/src/app/gridvane.exe
[ -x "$program" ] || { echo "windows-screenshots.sh: build the window first (scripts/windows-tests.sh)" >&2; exit 2; }
work=$(mktemp -d)
prefix="$PWD/build/windows/wine-screenshots"
mkdir -p "$work/Bristol" "$out"
cp tests/windows/smoke.stg "$work/Bristol/smoke.stg"
export GRIDVANE_DATA_DIR="$work/data"

. scripts/private-display.sh
start_private_display 90 1600x1000x24
trap 'kill $xvfb_pid 2>/dev/null || true; for p in "$prefix"-*; do WINEPREFIX="$p" wineserver -k 2>/dev/null || true; done; rm -rf "$work"' EXIT

# shot NAME DPI [SETUP]: the window's picture, with its frame.
shot() {
  local name=$1 dpi=$2 pid window
  shift 2
  # A prefix for each resolution: Wine reads it when its server starts.
  WINE_DPI=$dpi cmake/wine-run.sh --display "$prefix-$dpi" "$program" "$@" >/dev/null 2>&1 &
  pid=$!
  window=
  for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name '^Gridvane' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "windows-screenshots.sh: no window for $name" >&2; exit 1; }
  sleep 3
  # With the window manager's frame and title.
  import -frame -window "$window" "$out/$name.png"
  xdotool key --window "$window" alt+F4 2>/dev/null || kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$out/$name.png"
}
shot windows-start-up 96
shot windows-setup-open 96 "$work/Bristol/smoke.stg"
