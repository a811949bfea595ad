#!/usr/bin/env bash
# Builds the Qt window's benchmarks and runs them, printing the ratios:
#  1. a keystroke and a track change on the real window against the same key
#     press on a bare QLineEdit (QBENCHMARK, offscreen platform), in wall
#     time and, with valgrind, in instructions; then, in wall time only, a
#     painted keystroke while the recorder is busy (the store locked, or
#     thousands of versions queued) and while the Garage window scans
#     10,000 setups, against the same bare QLineEdit; the Garage window's
#     first rows and all rows against reading the files whole; and the heap
#     the open garage takes per row; then the same at scale (100,000
#     setups in the Garage window, with a keystroke in its search box and
#     a click on a column header; 10,000 versions in the History window,
#     opened and scrolled to the end), each held to 100 ms;
#  2. start-up to the first paint, the Gridvane window against a bare
#     QMainWindow with the same widgets, as whole processes run in turn:
#     wall time, time and CPU time to the first paint, peak memory, under
#     the offscreen platform (also with a version store of 100,000
#     versions in the window's data folder, and of 1,000,000) and under
#     Xvfb; the
#     instructions of each (with valgrind) and hyperfine's figures (when
#     installed); then the plug-ins, libraries and font files each opens,
#     which must be the same.
#
#   bench/qt/run-qt-benchmarks.sh                      # the bench preset, build/bench
#   bench/qt/run-qt-benchmarks.sh --build-dir build/x  # another folder, same settings
#   RUNS=40 bench/qt/run-qt-benchmarks.sh              # start-up runs per program (30)
# Arguments after the folder go to the first QBENCHMARK program,
# gridvane_window_bench (a test function's name, for instance).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"

build_dir=""
if [ "${1:-}" = "--build-dir" ]; then
  build_dir="$2"
  shift 2
fi
runs="${RUNS:-30}"

scripts/install-deps.sh bench
build_dir=$(bench/configure-bench.sh "$build_dir")
cmake --build "$build_dir" --target qt_benchmarks
bin="$build_dir/bench/qt"
window="$bin/gridvane_startup_window"
baseline="$bin/gridvane_startup_baseline"

echo "Machine:"
lscpu | grep -E '^(Model name|CPU\(s\)|Thread|CPU max MHz|L2 cache|L3 cache)' | sed 's/^/  /' || true
# Other programs slow the wall times; the instruction counts stay.
echo "  Load average: $(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown)"
echo

echo "== Keystroke and track change (QBENCHMARK, offscreen): wall time, median of 5"
QT_QPA_PLATFORM=offscreen "$bin/gridvane_window_bench" -median 5 "$@" 2>&1 | grep -v -e propagateSizeHints -e '^QWARN' -e XDG_RUNTIME_DIR
echo
if command -v valgrind >/dev/null; then
  # Instructions do not depend on what else the machine is doing.
  echo "== Keystroke and track change (QBENCHMARK, offscreen): instructions under callgrind, 64 key presses"
  QT_QPA_PLATFORM=offscreen "$bin/gridvane_window_bench" -callgrind -iterations 64 "$@" 2>&1 |
    grep -v -e propagateSizeHints -e '^QWARN' -e XDG_RUNTIME_DIR
  echo
fi

# Not under callgrind: valgrind would count the background threads' work
# as the key press's.
echo "== Beside background work (QBENCHMARK, offscreen): wall time, median of 5"
QT_QPA_PLATFORM=offscreen "$bin/gridvane_background_bench" -median 5 2>&1 |
  grep -v -e propagateSizeHints -e '^QWARN' -e XDG_RUNTIME_DIR || echo "  (a background benchmark failed: see above)"
echo

# At scale: the Garage window over 100,000 setups and the History window
# over 10,000 versions of one setup, each against the same baselines. The
# scans, openings and scrolls are medians of five runs taken inside; -median
# would repeat each test function whole, its 100,000-setup scan too.
echo "== At scale (offscreen): wall time"
QT_QPA_PLATFORM=offscreen "$bin/gridvane_scale_bench" 2>&1 |
  grep -v -e propagateSizeHints -e '^QWARN' -e XDG_RUNTIME_DIR || echo "  (a benchmark at scale failed: see above)"
echo

# Median of a column of numbers.
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One start-up: "wall-ms first-paint-ms cpu-ms peak-KiB". The wall time is
# the whole process, from before the fork to after the exit; the first
# paint is timed inside, from main(), with the CPU time used until then.
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
one_run() {
  local start end paint
  start=$(date +%s%N)
  paint=$(/usr/bin/time -o "$times_file" -f '%M' "$@" --report 2>/dev/null |
    sed -n 's/^first paint after \([0-9.]*\) ms, \([0-9.]*\) ms CPU$/\1 \2/p')
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $paint $(tail -n 1 "$times_file")" |
    awk '{ printf "%.3f %s %s %d\n", $1 / 1000, $2, $3, $4 }'
}

# Runs both programs `runs` times each, in turn, under the given launcher,
# and prints the medians and the ratios.
start_up() {
  local label="$1"
  shift
  local w b
  w=$(mktemp)
  b=$(mktemp)
  for program in "$window" "$baseline"; do "$@" "$program" >/dev/null 2>&1; done  # warm the caches
  for ((i = 0; i < runs; i++)); do
    one_run "$@" "$window" >>"$w"
    one_run "$@" "$baseline" >>"$b"
  done
  local column what unit target
  for column in 1 2 3 4; do
    case $column in
      1) what="whole process, wall"; unit=ms; target=1.10 ;;
      2) what="main() to first paint"; unit=ms; target=1.10 ;;
      3) what="CPU to first paint"; unit=ms; target=1.10 ;;
      4) what="peak resident memory"; unit=KiB; target=1.05 ;;
    esac
    awk -v l="$label" -v what="$what" -v unit="$unit" -v t="$target" \
      -v wv="$(cut -d' ' -f"$column" "$w" | median)" -v bv="$(cut -d' ' -f"$column" "$b" | median)" 'BEGIN {
      r = wv / bv
      printf "  %-9s %-22s %9.1f %-3s vs %9.1f %-3s  ratio %.3f  (target %s: %s)\n", l, what, wv, unit, bv, unit, r, t, r <= t ? "met" : "MISSED"
    }'
  done
  echo "  $label: medians of $runs alternating runs of each"
  rm -f "$w" "$b"
}

echo "== Start-up: the Gridvane window against a bare QMainWindow with the same widgets"
export QT_QPA_PLATFORM=offscreen
start_up offscreen env

# The same, the window's data folder holding a version store of 100,000
# versions, filled once before the runs and not timed.
echo
echo "== Start-up over a version store of 100,000 versions (offscreen), against the same bare QMainWindow"
store_folder=$(mktemp -d)
GRIDVANE_DATA_DIR="$store_folder" "$bin/gridvane_fill_version_store"
start_up store env GRIDVANE_DATA_DIR="$store_folder"
rm -rf "$store_folder"

# And over 1,000,000 versions: a copy of the store kept with the build
# (made on the first run).
echo
echo "== Start-up over a version store of 1,000,000 versions (offscreen), against the same bare QMainWindow"
store_folder=$(mktemp -d)
GRIDVANE_DATA_DIR="$store_folder" "$bin/gridvane_fill_version_store" --million
start_up store1m env GRIDVANE_DATA_DIR="$store_folder"
rm -rf "$store_folder"

if command -v Xvfb >/dev/null; then
  # One X server for all the runs, so that only the programs are timed.
  # The server picks a free display number and writes it to fd 3.
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file" "$times_file"' EXIT
  for ((i = 0; i < 100; i++)); do [ -s "$display_file" ] && break; sleep 0.1; done
  display=":$(head -n 1 "$display_file")"
  QT_QPA_PLATFORM=xcb DISPLAY="$display" start_up xvfb env QT_QPA_PLATFORM=xcb DISPLAY="$display"
fi

if command -v valgrind >/dev/null; then
  echo
  echo "== Start-up instructions under callgrind, offscreen (whole process, one run each)"
  instructions() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 | sed -n 's/.*Collected : //p'; }
  wi=$(instructions "$window")
  bi=$(instructions "$baseline")
  awk -v w="$wi" -v b="$bi" 'BEGIN { printf "  %d vs %d instructions  ratio %.4f  (target 1.10: %s)\n", w, b, w / b, w / b <= 1.10 ? "met" : "MISSED" }'
fi

if command -v hyperfine >/dev/null; then
  echo
  echo "== hyperfine, offscreen (whole processes; mean, min and max)"
  hyperfine -N --warmup 3 --runs "$runs" --style basic \
    -n gridvane "$window" -n baseline "$baseline" 2>&1 | sed 's/^/  /'
fi

echo
echo "== Files each start-up opens (plug-ins, libraries, fonts, caches), offscreen"
if command -v strace >/dev/null; then
  opened() {
    strace -f -e trace=openat,open -o /dev/stdout "$1" 2>/dev/null |
      grep -v ENOENT | grep -oE '"[^"]+"' | tr -d '"' |
      grep -E '\.so|\.ttf|\.otf|\.pf[ab]|\.cache|fontconfig|/plugins/' | sort -u
  }
  opened "$window" >"$bin/opened-window.txt"
  opened "$baseline" >"$bin/opened-baseline.txt"
  echo "  window: $(wc -l <"$bin/opened-window.txt") files, baseline: $(wc -l <"$bin/opened-baseline.txt") files"
  if diff -q "$bin/opened-window.txt" "$bin/opened-baseline.txt" >/dev/null; then
    echo "  the same files"
  else
    echo "  differences (< only the window, > only the baseline):"
    diff "$bin/opened-window.txt" "$bin/opened-baseline.txt" | grep '^[<>]' | sed 's/^/    /'
  fi
  # Paths tried and not found, with this program's own folder taken out.
  missing() {
    strace -f -e trace=openat,open -o /dev/stdout "$1" 2>/dev/null | grep ENOENT | grep -oE '"[^"]+"' | tr -d '"' |
      grep -v "^$(cd "$bin" && pwd)/" | sort -u
  }
  missing "$window" >"$bin/missing-window.txt"
  missing "$baseline" >"$bin/missing-baseline.txt"
  echo "  paths tried and not found: window $(wc -l <"$bin/missing-window.txt"), baseline $(wc -l <"$bin/missing-baseline.txt")"
  diff "$bin/missing-window.txt" "$bin/missing-baseline.txt" | grep '^[<>]' | sed 's/^/    /' || true
else
  echo "  (strace is not installed)"
fi
