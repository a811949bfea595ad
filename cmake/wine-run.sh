#!/bin/sh
# wine-run.sh PREFIX PROGRAM [ARGUMENT...]: runs a Windows program under
# Wine in the Wine prefix PREFIX (a folder of the build), quietly and
# without a display. The first run creates the prefix, once, however many
# runs start together.
set -e
WINEPREFIX=$1
shift
export WINEPREFIX
export WINEDEBUG=-all
# No desktop integration, no .NET or web-engine installers at the first start.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/.booted" ]; then
  mkdir -p "$WINEPREFIX"
  flock "$WINEPREFIX/.boot-lock" sh -c \
    '[ -f "$WINEPREFIX/.booted" ] || { wineboot -i && wineserver -w && touch "$WINEPREFIX/.booted"; } >/dev/null 2>&1'
fi
# One Wine server serves every run of a test session, staying a minute
# after the last one: starting a server and the services it brings up costs
# far more than the run itself (`wineserver -k` ends it at once). The
# services start here, not with the program, so that they hold no copy of
# the program's output and nobody waiting for that output waits for them.
if wineserver -p60 </dev/null >/dev/null 2>&1; then
  wineboot </dev/null >/dev/null 2>&1 || true
fi
exec wine "$@"
