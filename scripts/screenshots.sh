#!/usr/bin/env bash
# screenshots.sh [OUT]: the README's pictures of the window, taken on a
# private X display under a window manager: the main window with a setup
# open, the Garage window over a small garage, three of its setups side by
# side, and the History window, at 100% and at QT_SCALE_FACTOR=2 (names
# ending -2x); and the printed sheet's page (File > Print to a PDF file). Settings and versions go
# to a temporary folder, never the user's. OUT defaults to docs/. Needs the
# default build (./run.sh or ./test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
program=build/default/src/app/gridvane
[ -x "$program" ] || { echo "screenshots.sh: build the window first (./run.sh)" >&2; exit 2; }
work=$(mktemp -d)
mkdir -p "$out" "$work/garage/Bristol" "$work/garage/Martinsville" "$work/config"
cli=build/default/src/cli/gridvane-cli
# variant OUT SED: the smoke test's setup with SED applied to its JSON.
variant() {
  "$cli" export tests/windows/smoke.stg --format json | sed "$2" >"$work/variant.json"
  "$cli" import "$work/variant.json" "$1" >/dev/null
}
variant "$work/garage/Bristol/RACE.STG" '/LF Tire/s/"value": 99, "decimals": 0, "real": 99/"value": 52, "decimals": 0, "real": 52/'
variant "$work/garage/Bristol/QUAL.STG" '/Rear Weight/s/1750/1950/g;/Steering Lock/s/9/11/g'
variant "$work/garage/Martinsville/LONGRUN.STG" '/"Fuel"/s/"value": 2200, "decimals": 2, "real": 22.00/"value": 1500, "decimals": 2, "real": 15.00/;/Cross Weight/s/"value": 10, "decimals": 0, "real": 10/"value": 40, "decimals": 0, "real": 40/'
export XDG_CONFIG_HOME="$work/config" GRIDVANE_DATA_DIR="$work/data" HOME="$work"

. scripts/private-display.sh
start_private_display 91 2400x1300x24
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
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
  # Every row selected, then Compare Side by Side (Tab from the table).
  xdotool windowactivate --sync "$garage"
  xdotool mousemove --window "$garage" 100 200 click 1 key ctrl+a
  sleep 0.5
  xdotool key alt+s
  local sides
  sides=$(wait_for 'Side by Side')
  sleep 2
  import -frame -window "$sides" "$out/window-side-by-side$suffix.png"
  xdotool windowclose "$sides" 2>/dev/null || xdotool key --window "$sides" Escape
  xdotool windowactivate --sync "$main" key ctrl+h
  history=$(wait_for History)
  sleep 2
  import -frame -window "$history" "$out/window-history$suffix.png"
  # The whole screen, every window where it opened: to look at, not for the README.
  import -window root "${TMPDIR:-/tmp}/gridvane-screen$suffix.png"
  if [ -z "$suffix" ]; then
    # File > Print: with no printer the dialog prints to a PDF file.
    xdotool windowactivate --sync "$main" key ctrl+p
    local dialog
    dialog=$(wait_for Print)
    sleep 1
    xdotool windowactivate --sync "$dialog" key Return
    for _ in $(seq 50); do ls "$work"/*.pdf >/dev/null 2>&1 && break; sleep 0.2; done
    sleep 1
    pdf=$(ls "$work"/*.pdf | head -n1)
    pdfinfo "$pdf" | grep '^Pages:' || true
    pdftoppm -r 80 -png -singlefile "$pdf" "$out/printed-sheet"
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
session ""
QT_SCALE_FACTOR=2 session -2x
ls "$out"/window-*.png "$out"/printed-sheet.png
