#!/usr/bin/env bash
# The Windows build (MinGW-w64, `cmake --preset windows`, in build/windows)
# of the window, the core, gridvane-cli, gridvane-script, the installer and
# the portable zip, with every test suite run under Wine (the window's on
# Qt's offscreen platform and, as a user sees it, on Qt's Windows platform
# under Xvfb), the installer tested in a Wine prefix of its own, and the
# Windows programs compared with the Linux programs of build/default.
# ./test.sh runs it last.
#
# SQLite for Windows (the version store) comes from scripts/windows-sqlite.sh
# and Qt for Windows from scripts/windows-qt.sh, each built once into
# ~/.cache/gridvane (about a minute and about 40 minutes the first time,
# nothing after). GRIDVANE_WINDOWS_WINDOW=0 leaves the window out (and with
# it the Qt build): the core and the command-line programs alone.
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
if [ "${GRIDVANE_WINDOWS_WINDOW:-1}" = 1 ]; then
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
