#!/usr/bin/env bash
# Builds Gridvane (installing what is missing) and runs every test.
#   ./test.sh          the default suite; then the distribution builds and the Debian package
#                      checks (ctest --preset dist); then the sanitizer suite and bounded fuzzing
#                      (scripts/reliability.sh); then the Windows build under Wine
#                      (scripts/windows-tests.sh)
#   ./test.sh --quick  the default build and its suite only (unit, Qt and script tests)
set -euo pipefail
cd "$(dirname "$0")"
quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *) echo "Usage: ./test.sh [--quick]" >&2; exit 2 ;;
esac
# Each part's time, said when it is done.
started=$SECONDS
done_with() { echo "test.sh: $1 done after $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"; }

scripts/install-deps.sh test
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default --parallel "$(nproc)"
done_with "the default build and suite"
if "$quick"; then exit 0; fi
# The programs built again as a distribution builds them, and the package.
ctest --preset dist
done_with "the distribution builds and package checks"
# Then the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and each fuzz target for a bounded time (GRIDVANE_FUZZ_SECONDS).
scripts/reliability.sh
done_with "the sanitizer suite and fuzzing"
# Then the Windows build of the core and the command-line programs, tested
# under Wine.
scripts/windows-tests.sh
done_with "the Windows build and its tests"
