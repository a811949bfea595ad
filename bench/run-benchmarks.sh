#!/usr/bin/env bash
# Builds the benchmarks and runs them; each program ends with its table of
# ratios. Extra arguments go to every benchmark program (for instance
# --benchmark_filter=Decode).
#
#   bench/run-benchmarks.sh                      # the bench preset, build/bench
#   bench/run-benchmarks.sh --build-dir build/x  # another folder, same settings
#
# To hold one build's felt figures against another's (today's main, say),
# measured side by side in one run: bench/side-by-side.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

build_dir=""
if [ "${1:-}" = "--build-dir" ]; then
  build_dir="$2"
  shift 2
fi

scripts/install-deps.sh bench
build_dir=$(bench/configure-bench.sh "$build_dir")
cmake --build "$build_dir" --target benchmarks

# Twelve short repetitions of each, interleaved at random so that a slow
# spell of the machine falls on all of them alike; the ratios compare the
# fastest repetitions, which another program cannot have slowed.
flags=(--benchmark_repetitions=12 --benchmark_min_time=0.05 --benchmark_enable_random_interleaving=true
  --benchmark_report_aggregates_only=true)

echo "Machine:"
lscpu | grep -E '^(Architecture|CPU\(s\)|Vendor ID|Model name|CPU family|Model:|Thread|BogoMIPS|CPU max MHz|L2 cache|L3 cache)' | sed 's/^/  /' || true
echo "  Load average: $(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown)"
echo

for program in setup_codec_bench editor_bench history_bench save_bench; do
  echo "== $program"
  "$build_dir/bench/$program" "${flags[@]}" "$@"
  echo
done

# The Qt window: a keystroke and a track change against a bare QLineEdit,
# and start-up against a bare QMainWindow (bench/qt).
if [ -x "$build_dir/bench/qt/gridvane_window_bench" ]; then
  bench/qt/run-qt-benchmarks.sh --build-dir "$build_dir"
fi
