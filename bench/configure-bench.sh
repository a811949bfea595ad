#!/usr/bin/env bash
# Configures a build with the benchmarks and prints its folder: the bench
# preset's build/bench, or the given folder with the same settings.
#   bench/configure-bench.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${1:-}" ]; then
  cmake --preset bench >/dev/null
  echo build/bench
elif [ -f "$1/CMakeCache.txt" ]; then
  # A folder configured before, perhaps without the benchmarks.
  cmake -S . -B "$1" -DGRIDVANE_BUILD_BENCH=ON >/dev/null
  echo "$1"
else
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
    -DGRIDVANE_BUILD_BENCH=ON -DGRIDVANE_BUILD_TESTS=OFF -DGRIDVANE_WERROR=ON >/dev/null
  echo "$1"
fi
