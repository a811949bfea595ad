#!/usr/bin/env bash
# The Windows build (MinGW-w64, `cmake --preset windows`, in build/windows)
# of the core, gridvane-cli, gridvane-script and the core's test suites, and
# those suites run under Wine, with the comparison of the Windows programs
# against the Linux programs of build/default. ./test.sh runs it last.
#
# SQLite for Windows (the version store) comes from scripts/windows-sqlite.sh,
# built once into ~/.cache/gridvane. The window needs a Qt for Windows
# (scripts/windows-qt.sh, about 40 minutes the first time); with
# GRIDVANE_WINDOWS_WINDOW=1 this script builds it and adds the window, its
# Qt tests, the installer and their tests under Wine (see the README).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test windows

# The Linux programs the Windows ones are compared with (built already when
# test.sh runs this).
cmake --preset default >/dev/null
cmake --build --preset default --target gridvane-cli gridvane-script

GRIDVANE_WINDOWS_SQLITE=$(scripts/windows-sqlite.sh | tail -n1)
export GRIDVANE_WINDOWS_SQLITE
window=(-DGRIDVANE_BUILD_APP=OFF)
if [ "${GRIDVANE_WINDOWS_WINDOW:-0}" = 1 ]; then
  GRIDVANE_WINDOWS_QT=$(scripts/windows-qt.sh | tail -n1)
  export GRIDVANE_WINDOWS_QT
  window=(-DGRIDVANE_BUILD_APP=ON -DGRIDVANE_WINDOWS_QT="$GRIDVANE_WINDOWS_QT")
fi
cmake --preset windows -DGRIDVANE_WINDOWS_SQLITE="$GRIDVANE_WINDOWS_SQLITE" "${window[@]}" >/dev/null
cmake --build --preset windows

# Wine's first start makes its prefix in build/windows/wine (half a minute
# on a fresh machine); done here, so that no test waits for it.
prefix="$PWD/build/windows/wine"
cmake/wine-run.sh "$prefix" cmd.exe /c exit 0
status=0
ctest --preset windows --parallel "$(nproc)" || status=$?
# The Wine servers would wait a minute for more programs; none come.
for p in "$prefix" "$PWD/build/windows/wine-gui" "$PWD/build/windows/wine-install"; do
  WINEPREFIX="$p" wineserver -k 2>/dev/null || true
done
exit "$status"
