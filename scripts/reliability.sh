#!/usr/bin/env bash
# The reliability runs: the whole test suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer (preset "asan"), then every fuzz target for a
# bounded time (preset "fuzz", Debian's clang): each first replays its seed
# corpus and what earlier runs found, then tries new inputs.
#
# GRIDVANE_FUZZ_SECONDS is each fuzz target's time in seconds (default 20;
# 0 skips the fuzz runs; raise it for a longer search). A fuzzer's finding stops the script with the
# failing input saved in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan --parallel "$(nproc)"

seconds="${GRIDVANE_FUZZ_SECONDS:-20}"
if [ "$seconds" -le 0 ]; then exit 0; fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target reader_fuzzer editor_fuzzer import_fuzzer code_fuzzer
mkdir -p build/fuzz/artifacts

# run_fuzzer NAME TARGET SECONDS [libFuzzer options...]
run_fuzzer() {
  local name=$1 target=$2 time=$3
  shift 3
  local work=build/fuzz/work/$target log=build/fuzz/$name.log
  mkdir -p "$work"
  # New inputs go into the work folder; the committed seeds are only read.
  if ! "build/fuzz/fuzz/${target}_fuzzer" "$work" "fuzz/corpus/$target" -max_total_time="$time" -timeout=30 \
      -rss_limit_mb=2560 -artifact_prefix="build/fuzz/artifacts/$name-" -print_final_stats=1 "$@" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "Fuzz run $name found a failure; its input is in build/fuzz/artifacts/ (log: $log)"
    exit 1
  fi
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "Fuzz run $name: $runs executions in ${time} s, no finding"
}

# Most reader inputs are short; a third of its time goes to inputs long
# enough to reach the 32767-byte comment limit, which run far slower.
# (A time of 0 would mean no limit at all.)
short=$((seconds * 2 / 3 > 0 ? seconds * 2 / 3 : 1))
long=$((seconds - short > 0 ? seconds - short : 1))
run_fuzzer reader reader "$short" -max_len=4096
run_fuzzer reader-long reader "$long" -max_len=33024
# Short action sequences let the editor's fuzzer try many; the seeded test in
# tests/reliability runs the long ones.
run_fuzzer editor editor "$seconds" -max_len=256
# A whole exported setup is about 3 KB of JSON.
run_fuzzer import import "$seconds" -max_len=8192
# A chat message with a setup code; a code with a long comment runs to 45 KB.
run_fuzzer code code "$seconds" -max_len=4096
