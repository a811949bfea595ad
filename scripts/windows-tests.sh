#!/usr/bin/env bash
# The Windows build (MinGW-w64, `cmake --preset windows`, in build/windows):
# the window, gridvane-cli, gridvane-script, the installer and the test
# suites, with those suites run under Wine: the core's and the window's
# tests, the comparison of the Windows programs against the Linux programs
# of build/default, the window started on a display, and the installer
# installed and removed again. ./test.sh runs it last.
#
# The static Qt for Windows comes from scripts/windows-qt.sh: built once into
# ~/.cache/gridvane (about 40 minutes on two cores), reused after that.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test windows

# The Linux programs the Windows ones are compared with (built already when
# test.sh runs this).
cmake --preset default >/dev/null
cmake --build --preset default --target gridvane-cli gridvane-script

GRIDVANE_WINDOWS_QT=$(scripts/windows-qt.sh | tail -n1)
export GRIDVANE_WINDOWS_QT
cmake --preset windows -DGRIDVANE_WINDOWS_QT="$GRIDVANE_WINDOWS_QT" >/dev/null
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
