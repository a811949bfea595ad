#!/usr/bin/env bash
# installer_test.sh INSTALLER PREFIX VERSION: installs Gridvane silently (/S)
# into a fresh Wine prefix, as an administrator would, and checks that
#   - the three programs are in Program Files and run from there;
#   - the Start-menu entry is there;
#   - .stg and .st1 open with Gridvane (the association and its icon);
#   - gridvane: links open with Gridvane (a URL protocol);
# then runs the uninstaller silently and checks that all of it is gone.
set -euo pipefail
installer=$1 prefix=$2 version=$3
here=$(cd "$(dirname "$0")/../.." && pwd)
run() { "$here/cmake/wine-run.sh" "$prefix" "$@"; }
fail() { echo "installer_test: $*" >&2; exit 1; }

rm -rf "$prefix"
run "$installer" /S
folder="$prefix/drive_c/Program Files/Gridvane"
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Gridvane"
for f in gridvane.exe gridvane-cli.exe gridvane-script.exe uninstall.exe LICENSE.txt; do
  [ -f "$folder/$f" ] || fail "$f is not in Program Files\\Gridvane"
done
[ -f "$menu/Gridvane.lnk" ] || fail "no Start-menu entry"

shown=$(run 'C:\Program Files\Gridvane\gridvane-cli.exe' --version | tr -d '\r')
case $shown in *"$version"*) ;; *) fail "the installed gridvane-cli says '$shown', not version $version" ;; esac

# reg_value KEY [VALUE]: the data of a registry value ("" for the key's default).
reg_value() {
  local key=$1 value=${2:-}
  local args=(reg query "$key")
  if [ -n "$value" ]; then args+=(/v "$value"); else args+=(/ve); fi
  run "${args[@]}" 2>/dev/null | tr -d '\r' | sed -n 's/^ *[^ ].*REG_SZ *//p' | head -n1
}
for ext in .stg .st1; do
  [ "$(reg_value "HKLM\\Software\\Classes\\$ext")" = Gridvane.Setup ] || fail "$ext is not associated with Gridvane"
done
command=$(reg_value 'HKLM\Software\Classes\Gridvane.Setup\shell\open\command')
[ "$command" = '"C:\Program Files\Gridvane\gridvane.exe" "%1"' ] || fail "the open command is '$command'"
icon=$(reg_value 'HKLM\Software\Classes\Gridvane.Setup\DefaultIcon')
[ "$icon" = '"C:\Program Files\Gridvane\gridvane.exe",0' ] || fail "the icon is '$icon'"
run reg query 'HKLM\Software\Classes\gridvane' /v 'URL Protocol' >/dev/null 2>&1 || fail "gridvane: is no URL protocol"
link=$(reg_value 'HKLM\Software\Classes\gridvane\shell\open\command')
[ "$link" = '"C:\Program Files\Gridvane\gridvane.exe" "%1"' ] || fail "the link command is '$link'"

# The uninstaller copies itself away and returns at once; it is done when the
# folder has gone.
run 'C:\Program Files\Gridvane\uninstall.exe' /S
for _ in $(seq 300); do
  if [ ! -e "$folder" ]; then break; fi
  sleep 0.2
done
[ ! -e "$folder" ] || fail "the uninstaller left $(ls "$folder" | tr '\n' ' ')"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entry"
for key in 'HKLM\Software\Classes\.stg' 'HKLM\Software\Classes\.st1' 'HKLM\Software\Classes\Gridvane.Setup' \
    'HKLM\Software\Classes\gridvane' \
    'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Gridvane'; do
  if run reg query "$key" >/dev/null 2>&1; then fail "the uninstaller left $key"; fi
done
WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
echo "installer_test: installed, ran version $version, associated .stg, .st1 and gridvane: links, uninstalled cleanly"
