#!/usr/bin/env bash
# window_smoke.sh PROGRAM SETUP WORK [RUNNER...]: starts the window program on
# a private X display with the setup open, as a user double-clicking the file
# would, and checks what the user sees:
#   - the window opens;
#   - its client area has the designed size (584 x 207 pixels below the menu);
#   - the screenshot's pixels inside three boxes have the colours the setup
#     calls for: LR Tire white (in range), LF Tire red (out of range), LR
#     Camber dark grey (a value only an Indycar takes), which also shows that
#     the setup, under whatever name, was opened;
#   - closing the window (Alt+F4) ends the program.
# RUNNER is what starts PROGRAM: empty for a Linux program, or
# "cmake/wine-run.sh --display PREFIX" for a Windows one. SETUP is copied into WORK
# (under a name with accented letters when ACCENTED=1) and the copy is opened.
set -euo pipefail
program=$1 setup=$2 work=$3
shift 3
runner=("$@")

rm -rf "$work"
mkdir -p "$work"
# In a track's folder, so that the window asks nothing on opening it.
folder="$work/Bristol"
name="smoke"
if [ "${ACCENTED:-0}" = 1 ]; then
  folder="$work/Bristol Pâté Élan"
  name="Crème brûlée"
fi
mkdir -p "$folder"
# The versions the window records go into the work folder, not the user's.
export GRIDVANE_DATA_DIR="$work/data"
opened="$folder/$name.stg"
cp "$setup" "$opened"

fail() {
  echo "window_smoke: $*" >&2
  if [ -f "$work/screen.png" ]; then echo "window_smoke: screenshot in $work/screen.png" >&2; fi
  exit 1
}

# A display of our own, the lowest free number from 90 up.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
program_pid=
window_manager=
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "$window_manager" ]; then kill "$window_manager" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do
  if xdpyinfo >/dev/null 2>&1; then break; fi
  sleep 0.1
done

# A window manager, as on a desktop: it gives the window its frame and closes
# it on Alt+F4 (WM_DELETE_WINDOW, the way a user closes it).
openbox >"$work/openbox.log" 2>&1 &
window_manager=$!
sleep 1

"${runner[@]}" "$program" "$opened" >"$work/program.log" 2>&1 &
program_pid=$!

# The main window: the visible one whose title begins with the program's name.
window=
for _ in $(seq 600); do
  if ! kill -0 "$program_pid" 2>/dev/null; then fail "the program ended before its window showed"; fi
  window=$(xdotool search --onlyvisible --name '^Gridvane' 2>/dev/null | head -n1 || true)
  if [ -n "$window" ]; then break; fi
  sleep 0.2
done
[ -n "$window" ] || fail "no window titled Gridvane within two minutes"
# Let it finish painting.
sleep 3
title=$(xdotool getwindowname "$window")

import -window root "$work/screen.png"

# The client area is the window colour (light blue) from edge to edge: its
# bounding box in the screenshot is where the designed coordinates start.
light_blue="rgb(192,192,255)"
box=$(convert "$work/screen.png" -fill black +opaque "$light_blue" -fill white -opaque "$light_blue" \
  -trim -format '%w %h %X %Y' info:)
read -r width height left top <<<"$box"
left=${left#+}
top=${top#+}
if [ "$width" != 584 ] || [ "$height" != 207 ]; then
  fail "the client area is ${width}x${height} pixels, not the designed 584x207"
fi

# pixel X Y: the colour at a point of the client area, as rgb(r,g,b).
pixel() {
  convert "$work/screen.png" -format "%[pixel:p{$((left + $1)),$((top + $2))}]" info: |
    sed -e 's/srgb/rgb/' -e 's/^white$/rgb(255,255,255)/' -e 's/^red$/rgb(255,0,0)/' -e 's/^gray$/rgb(128,128,128)/'
}
# Three pixels in from a box's top-left corner: inside its frame, before its text.
expect() {
  local what=$1 x=$2 y=$3 colour=$4 seen
  seen=$(pixel "$x" "$y")
  if [ "$seen" != "$colour" ]; then fail "$what at ($x,$y) of the client area is $seen, not $colour"; fi
}
# Boxes by their designed places (twips / 15): LF Tire 120,960; LR Tire
# 120,1200; LR Camber 1080,1200.
expect "LR Tire (in range)" $((8 + 3)) $((80 + 3)) "rgb(255,255,255)"
expect "LF Tire (out of range)" $((8 + 3)) $((64 + 3)) "rgb(255,0,0)"
expect "LR Camber (an Indycar value)" $((72 + 3)) $((80 + 3)) "rgb(128,128,128)"

# Closing the window ends the program.
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key alt+F4
for _ in $(seq 150); do
  if ! kill -0 "$program_pid" 2>/dev/null; then break; fi
  sleep 0.2
done
if kill -0 "$program_pid" 2>/dev/null; then fail "the program is still running 30 seconds after Alt+F4"; fi
wait "$program_pid" || fail "the program ended with status $?"
program_pid=
echo "window_smoke: $title, client ${width}x${height}, box colours as designed, closed"
