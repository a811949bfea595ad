#!/bin/sh
# wine-gui-run.sh PREFIX PROGRAM [ARGUMENT...]: runs a Windows program under
# Wine on the X display in DISPLAY, in the Wine prefix PREFIX (a folder of the
# build, kept apart from the display-less one of wine-run.sh). The first run
# creates the prefix, once, and gives it fonts: Debian's Wine leaves the
# prefix's Fonts folder empty, and Qt would fall back to a serif face.
set -e
WINEPREFIX=$1
shift
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
if [ ! -f "$WINEPREFIX/.booted" ]; then
  mkdir -p "$WINEPREFIX"
  flock "$WINEPREFIX/.boot-lock" sh -c '
    [ -f "$WINEPREFIX/.booted" ] && exit 0
    { wineboot -i && wineserver -w; } >/dev/null 2>&1
    fonts="$WINEPREFIX/drive_c/windows/Fonts"
    mkdir -p "$fonts"
    cp /usr/share/wine/fonts/* "$fonts/" 2>/dev/null || true
    cp /usr/share/fonts/truetype/liberation/*.ttf "$fonts/" 2>/dev/null || true
    touch "$WINEPREFIX/.booted"'
fi
exec wine "$@"
