#!/usr/bin/env bash
# The Windows build (MinGW-w64, `cmake --preset windows`, in build/windows)
# of the core, gridvane-cli, gridvane-script and the core's test suites, and
# those suites run under Wine, with the comparison of the Windows programs
# against the Linux programs of build/default. ./test.sh runs it last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test windows

# The Linux programs the Windows ones are compared with (built already when
# test.sh runs this).
cmake --preset default >/dev/null
cmake --build --preset default --target gridvane-cli gridvane-script

cmake --preset windows >/dev/null
cmake --build --preset windows

# Wine's first start makes its prefix in build/windows/wine (half a minute
# on a fresh machine); done here, so that no test waits for it.
prefix="$PWD/build/windows/wine"
cmake/wine-run.sh "$prefix" cmd.exe /c exit 0
status=0
ctest --preset windows --parallel "$(nproc)" || status=$?
# The Wine server would wait a minute for more programs; none come.
WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
exit "$status"
