#!/usr/bin/env bash
# screenshots.sh [OUT]: the README's pictures of the window, taken on a
# private X display under a window manager: the main window with a setup
# open, the Garage window over a small garage, and the History window, at
# 100% and at QT_SCALE_FACTOR=2 (names ending -2x). Settings and versions go
# to a temporary folder, never the user's. OUT defaults to docs/. Needs the
# default build (./run.sh or ./test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
program=build/default/src/app/gridvane
[ -x "$program" ] || { echo "screenshots.sh: build the window first (./run.sh)" >&2; exit 2; }
work=$(mktemp -d)
mkdir -p "$out" "$work/garage/Bristol" "$work/garage/Martinsville" "$work/config"
cp tests/windows/smoke.stg "$work/garage/Bristol/RACE.STG"
cp tests/windows/smoke.stg "$work/garage/Bristol/QUAL.STG"
cp tests/windows/smoke.stg "$work/garage/Martinsville/LONGRUN.STG"
export XDG_CONFIG_HOME="$work/config" GRIDVANE_DATA_DIR="$work/data"

display=91
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1800x1100x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
sleep 1

# wait_for TITLE: the id of the visible window whose title begins with TITLE.
wait_for() {
  local window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "screenshots.sh: no window titled $1" >&2; exit 1; }
  echo "$window"
}

# session SUFFIX: the three pictures at the scale in QT_SCALE_FACTOR.
session() {
  local suffix=$1 main garage history pid
  "$program" "$work/garage/Bristol/RACE.STG" >/dev/null 2>&1 &
  pid=$!
  main=$(wait_for Gridvane)
  sleep 2
  import -frame -window "$main" "$out/window-after-open$suffix.png"
  xdotool windowactivate --sync "$main" key ctrl+g
  # The first time, the garage asks for its folder, as it does a new user.
  garage=$(wait_for Garage)
  if xdotool getwindowname "$garage" | grep -q Folder; then
    sleep 1
    xdotool type --delay 20 "$work/garage"
    xdotool key Return
    sleep 1
    garage=$(wait_for 'Garage$')
  fi
  sleep 3
  import -frame -window "$garage" "$out/window-garage$suffix.png"
  xdotool windowactivate --sync "$main" key ctrl+h
  history=$(wait_for History)
  sleep 2
  import -frame -window "$history" "$out/window-history$suffix.png"
  import -window root "$out/screen$suffix.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
session ""
QT_SCALE_FACTOR=2 session -2x
ls "$out"/window-*.png
