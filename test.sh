#!/usr/bin/env bash
# Builds Gridvane (installing what is missing) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default --output-on-failure
# Then the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and each fuzz target for a bounded time (GRIDVANE_FUZZ_SECONDS, default 60).
scripts/reliability.sh
