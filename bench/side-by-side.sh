#!/usr/bin/env bash
# The felt figures of two builds side by side, measured in one run: the
# same benchmarks from each build folder in turn, round after round (the
# order swapped every round, so that a slow spell of the machine falls on
# both alike), then the median of the rounds for each and their ratio,
# against 10%:
#  - start-up to the first paint (main() to the paint, and the whole
#    process), offscreen;
#  - a painted keystroke in the edit box (two fields, and while comparing),
#    and one while the Garage window scans 10,000 setups;
#  - the Garage window's first rows of 10,000 setups painted;
#  - a save with history on (the caller's wait), over the warm store.
# The bare QLineEdit's key press and a save with history off are shown too:
# the same code in both builds, they tell how steady the machine was.
#
#   bench/side-by-side.sh BASELINE_BUILD CANDIDATE_BUILD [ROUNDS]   # 5 rounds
#   CPUS=0,1 bench/side-by-side.sh ...   # every program on those cores (taskset)
#   NO_BUILD=1 bench/side-by-side.sh ... # the folders' programs as they are
# Each folder is a build with the benchmarks (bench/configure-bench.sh
# makes one), perhaps of another worktree: its benchmarks are built first.
set -euo pipefail
if [ $# -lt 2 ]; then
  sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'
  exit 2
fi
builds=("$1" "$2")
rounds="${3:-5}"
names=(baseline candidate)
launch=()
if [ -n "${CPUS:-}" ]; then launch=(taskset -c "$CPUS"); fi
export QT_QPA_PLATFORM=offscreen

for b in "${builds[@]}"; do
  if [ ! -f "$b/CMakeCache.txt" ]; then
    echo "$b: no build folder (make one with bench/configure-bench.sh FOLDER)" >&2
    exit 1
  fi
  if [ -z "${NO_BUILD:-}" ]; then cmake --build "$b" --target benchmarks -- -j4 >/dev/null; fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Appends "figure value" lines to $work/<side>.txt.
keep() { echo "$2 $3" >>"$work/$1.txt"; }

# Qt Test's CSV log: "function","tag","metric",value,total,iterations.
qt_figures() {
  local side="$1" csv="$2" prefix="$3"
  awk -F'","' -v p="$prefix" 'NF >= 3 {
    sub(/^"/, "", $1); gsub(/ /, "_", $2); split($3, rest, ","); print p $1 ":" $2, rest[2]
  }' "$csv" |
    while read -r figure value; do keep "$side" "$figure" "$value"; done
}

# Says which benchmark failed, with Qt Test's lines on the failure.
failed() {
  echo "  ($1: $2 failed)" >&2
  grep -A1 '^FAIL' "$work/log.txt" 2>/dev/null | sed 's/^/    /' >&2 || true
}

measure() {
  local side="$1" dir="$2/bench"
  # Keystrokes in the edit box, and the bare QLineEdit beside them.
  "${launch[@]}" "$dir/qt/gridvane_window_bench" -median 3 -o "$work/window.csv,csv" -o "$work/log.txt,txt" \
    'bareLineEdit:painted' 'keystroke:stagger, recoloured, painted' 'keystroke:cross weight, same colour, painted' \
    'keystrokeComparing:painted' >/dev/null 2>&1 || failed "$side" "a keystroke benchmark"
  [ -f "$work/window.csv" ] && qt_figures "$side" "$work/window.csv" "ms:"
  rm -f "$work/window.csv"
  # The garage: its first rows painted, and a keystroke while it scans.
  "${launch[@]}" "$dir/qt/gridvane_background_bench" -median 3 -o "$work/garage.csv,csv" -o "$work/log.txt,txt" \
    'garageScan:first rows painted' keystrokeWhileGarageScans >/dev/null 2>&1 || failed "$side" "a garage benchmark"
  [ -f "$work/garage.csv" ] && qt_figures "$side" "$work/garage.csv" "ms:"
  rm -f "$work/garage.csv"
  # A save, history off and on: the fastest of six repetitions.
  "${launch[@]}" "$dir/save_bench" '--benchmark_filter=^Save/HistoryO(ff|n)/' --benchmark_repetitions=6 \
    --benchmark_min_time=0.05 --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/save.csv" --benchmark_out_format=csv >/dev/null 2>&1 ||
    echo "  ($side: the save benchmark failed)" >&2
  if [ -f "$work/save.csv" ]; then
    awk -F, '$1 ~ /_min"?$/ { gsub(/"/, "", $1); sub(/\/real_time_min$/, "", $1); print "us:" $1, $3 }' "$work/save.csv" |
      while read -r figure value; do keep "$side" "$figure" "$value"; done
  fi
  rm -f "$work/save.csv"
  # Start-up: ten whole processes, the median of each figure.
  local i start end paint
  : >"$work/startup.txt"
  for ((i = 0; i < 10; i++)); do
    start=$(date +%s%N)
    paint=$("${launch[@]}" "$dir/qt/gridvane_startup_window" --report 2>/dev/null |
      sed -n 's/^first paint after \([0-9.]*\) ms.*/\1/p')
    end=$(date +%s%N)
    echo "$paint $(( (end - start) / 1000 ))" >>"$work/startup.txt"
  done
  keep "$side" "ms:start-up:main()_to_first_paint" "$(cut -d' ' -f1 "$work/startup.txt" | median)"
  keep "$side" "ms:start-up:whole_process" "$(cut -d' ' -f2 "$work/startup.txt" | median | awk '{ print $1 / 1000 }')"
}

# Median of a column of numbers; nothing for none.
median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit; if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Machine: $(nproc) CPUs${CPUS:+, run on CPUs $CPUS}; load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "  baseline:  ${builds[0]}"
echo "  candidate: ${builds[1]}"
for ((r = 1; r <= rounds; r++)); do
  if ((r % 2)); then order=(0 1); else order=(1 0); fi
  for k in "${order[@]}"; do measure "${names[$k]}" "${builds[$k]}"; done
  echo "  round $r of $rounds done"
done

# The felt figures, and the two that tell the machine's steadiness.
echo
printf "%-52s %12s %12s %7s\n" "median of $rounds rounds" baseline candidate ratio
for figure in ms:start-up:main\(\)_to_first_paint ms:start-up:whole_process \
  'ms:keystroke:stagger,_recoloured,_painted' 'ms:keystroke:cross_weight,_same_colour,_painted' \
  ms:keystrokeComparing:painted 'ms:keystrokeWhileGarageScans:10,000_setups,_painted' \
  ms:garageScan:first_rows_painted us:Save/HistoryOn \
  steady ms:bareLineEdit:painted us:Save/HistoryOff; do
  if [ "$figure" = steady ]; then
    echo "the same code in both (the machine's steadiness):"
    continue
  fi
  unit=${figure%%:*}
  name=${figure#*:}
  b=$(awk -v f="$figure" '$1 == f { print $2 }' "$work/baseline.txt" 2>/dev/null | median)
  c=$(awk -v f="$figure" '$1 == f { print $2 }' "$work/candidate.txt" 2>/dev/null | median)
  if [ -z "$b" ] || [ -z "$c" ]; then
    printf "%-52s %12s %12s\n" "${name//_/ } ($unit)" "${b:-none}" "${c:-none}"
    continue
  fi
  awk -v n="${name//_/ } ($unit)" -v b="$b" -v c="$c" -v felt="$([[ $figure == *HistoryOff || $figure == *bareLineEdit* ]] && echo 0 || echo 1)" 'BEGIN {
    r = b > 0 ? c / b : 0
    printf "%-52s %12.4g %12.4g %7.3f", n, b, c, r
    if (felt) printf "  %s", r <= 1.10 ? "within 10%" : "MORE THAN 10% SLOWER"
    printf "\n"
  }'
done
