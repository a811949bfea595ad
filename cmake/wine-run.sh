#!/bin/sh
# wine-run.sh [--display] PREFIX PROGRAM [ARGUMENT...]: runs a Windows program
# under Wine in the Wine prefix PREFIX (a folder of the build), quietly.
#   without --display  no X display: the tests of the core, the command-line
#                      programs and the window's tests on Qt's offscreen
#                      platform;
#   with --display     on the X display in DISPLAY (the window as a user sees
#                      it); use a prefix of its own.
# The first run creates the prefix, once, however many runs start together,
# and gives it fonts: Debian's Wine leaves the prefix's Fonts folder empty,
# and Windows' Arial, which the window is designed in, is mapped to Liberation
# Sans, drawn to the same metrics, so that Wine shows what Windows shows.
# WINE_DPI (e.g. 192 for 200%) sets the prefix's screen resolution first;
# Qt's own scale factor does not pass through Wine.
set -e
display=false
if [ "$1" = "--display" ]; then
  display=true
  shift
fi
WINEPREFIX=$1
shift
export WINEPREFIX
export WINEDEBUG=-all
# No desktop integration, no .NET or web-engine installers at the first start.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
if ! "$display"; then
  unset DISPLAY WAYLAND_DISPLAY
fi
if [ ! -f "$WINEPREFIX/.booted" ]; then
  mkdir -p "$WINEPREFIX"
  flock "$WINEPREFIX/.boot-lock" sh -c '
    [ -f "$WINEPREFIX/.booted" ] && exit 0
    {
      wineboot -i && wineserver -w
      fonts="$WINEPREFIX/drive_c/windows/Fonts"
      mkdir -p "$fonts"
      cp /usr/share/wine/fonts/* "$fonts/" 2>/dev/null || true
      cp /usr/share/fonts/truetype/liberation/*.ttf "$fonts/" 2>/dev/null || true
      replacements="HKCU\\Software\\Wine\\Fonts\\Replacements"
      wine reg add "$replacements" /v Arial /t REG_SZ /d "Liberation Sans" /f
      wine reg add "$replacements" /v "Times New Roman" /t REG_SZ /d "Liberation Serif" /f
      wine reg add "$replacements" /v "Courier New" /t REG_SZ /d "Liberation Mono" /f
      wineserver -w
    } >/dev/null 2>&1
    touch "$WINEPREFIX/.booted"'
fi
# One Wine server serves every run of a test session, staying a minute
# after the last one: starting a server and the services it brings up costs
# far more than the run itself (`wineserver -k` ends it at once). The
# services start here, not with the program, so that they hold no copy of
# the program's output and nobody waiting for that output waits for them.
if wineserver -p60 </dev/null >/dev/null 2>&1; then
  wineboot </dev/null >/dev/null 2>&1 || true
fi
if [ -n "${WINE_DPI:-}" ]; then
  wine reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d "$WINE_DPI" /f >/dev/null 2>&1
fi
exec wine "$@"
