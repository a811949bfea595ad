#!/usr/bin/env bash
# installer_test.sh INSTALLER PREFIX VERSION: installs Gridvane silently (/S)
# into a fresh Wine prefix, as an administrator would, and checks that
#   - the three programs are in Program Files and run from there;
#   - the Start-menu entry is there;
#   - .stg and .st1 open with Gridvane (the association and its icon);
#   - gridvane: links open with Gridvane (a URL protocol);
# then runs the uninstaller silently and checks that all of it is gone.
# Then installs it again on systems in each of Gridvane's languages, one
# over the other, and checks that each install names the uninstaller's
# Start-menu entry and the setup files' type in that language, in place of
# the last install's, and that the installed gridvane-cli speaks it (its
# catalogues are inside it); an uninstall takes the last of them away.
set -euo pipefail
installer=$1 prefix=$2 version=$3
here=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "installer_test: $*" >&2; exit 1; }

# Wine takes the user's display language from the Unix locale, and names
# files in its character set: the languages' UTF-8 locales are compiled
# for the test (localedef, from Debian's locales), whatever the machine has.
locales="$prefix.locales"
rm -rf "$locales"
mkdir -p "$locales"
export LOCPATH="$locales"
for locale in C pt_BR de_DE es_ES fr_FR it_IT ja_JP de_AT; do
  localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8" 2>/dev/null ||
    fail "cannot compile the locale $locale.UTF-8 (localedef; scripts/install-deps.sh windows installs locales)"
done
# The first install is on an English system.
export LC_ALL=C.UTF-8
run() { "$here/cmake/wine-run.sh" "$prefix" "$@"; }

folder="$prefix/drive_c/Program Files/Gridvane"
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Gridvane"
# installed: the programs are in Program Files.
installed() {
  for f in gridvane.exe gridvane-cli.exe gridvane-script.exe uninstall.exe LICENSE.txt; do
    [ -f "$folder/$f" ] || fail "$f is not in Program Files\\Gridvane ($LC_ALL)"
  done
}
# menu_is ENTRY...: the Start-menu folder holds these entries and no others.
menu_is() {
  local want got
  want=$(printf '%s\n' "$@" | sort)
  got=$(ls "$menu" 2>/dev/null | sort)
  [ "$got" = "$want" ] || fail "the Start menu holds '${got//$'\n'/, }', not '${want//$'\n'/, }' ($LC_ALL)"
}

rm -rf "$prefix"
run "$installer" /S
installed
[ -f "$menu/Gridvane.lnk" ] || fail "no Start-menu entry"
menu_is Gridvane.lnk "Uninstall Gridvane.lnk"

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
# type_is NAME: Explorer names the setup files' type so. Exported from the
# registry in UTF-16: reg query writes the console's code page.
type_is() {
  local type
  run reg export 'HKLM\Software\Classes\Gridvane.Setup' 'C:\type.reg' /y >/dev/null
  type=$(iconv -f UTF-16 -t UTF-8 "$prefix/drive_c/type.reg" | tr -d '\r' | sed -n 's/^@="\(.*\)"$/\1/p' | head -n1)
  [ "$type" = "$1" ] || fail "the setup files' type is '$type', not '$1' ($LC_ALL)"
}
type_is "Car setup"

# uninstall: runs the uninstaller silently and checks that all of it is gone.
# The uninstaller copies itself away and returns at once; it is done when the
# folder has gone.
uninstall() {
  run 'C:\Program Files\Gridvane\uninstall.exe' /S
  for _ in $(seq 300); do
    if [ ! -e "$folder" ]; then break; fi
    sleep 0.2
  done
  [ ! -e "$folder" ] || fail "the uninstaller left $(ls "$folder" | tr '\n' ' ') ($LC_ALL)"
  [ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entries $(ls "$menu" | tr '\n' ' ') ($LC_ALL)"
  for key in 'HKLM\Software\Classes\.stg' 'HKLM\Software\Classes\.st1' 'HKLM\Software\Classes\Gridvane.Setup' \
      'HKLM\Software\Classes\gridvane' \
      'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Gridvane' 'HKLM\Software\Gridvane'; do
    if run reg query "$key" >/dev/null 2>&1; then fail "the uninstaller left $key ($LC_ALL)"; fi
  done
}
uninstall

# Each language over the last; Austria's German gets German, a language
# Gridvane does not speak English.
while IFS='|' read -r locale entry type refusal; do
  export LC_ALL=$locale
  run "$installer" /S
  installed
  menu_is Gridvane.lnk "$entry.lnk"
  type_is "$type"
  said=$(run 'C:\Program Files\Gridvane\gridvane-cli.exe' compare a.stg 2>&1 | tr -d '\r' | head -n1 || true)
  [ "$said" = "gridvane-cli: $refusal" ] || fail "the installed gridvane-cli says '$said' ($LC_ALL)"
done <<'LANGUAGES'
pt_BR.UTF-8|Desinstalar o Gridvane|Setup de carro|compare recebe de 2 a 8 FILEs
de_DE.UTF-8|Gridvane deinstallieren|Fahrzeug-Setup|compare erwartet 2 bis 8 Dateien
es_ES.UTF-8|Desinstalar Gridvane|Reglaje de coche|compare necesita de 2 a 8 FILE
fr_FR.UTF-8|Désinstaller Gridvane|Réglage de voiture|compare attend de 2 à 8 FILE
it_IT.UTF-8|Disinstalla Gridvane|Setup per auto|compare richiede da 2 a 8 FILE
ja_JP.UTF-8|Uninstall Gridvane|Car setup|compare takes 2 to 8 FILEs
de_AT.UTF-8|Gridvane deinstallieren|Fahrzeug-Setup|compare erwartet 2 bis 8 Dateien
LANGUAGES
uninstall

WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
rm -rf "$locales"
echo "installer_test: installed, ran version $version, associated .stg, .st1 and gridvane: links, uninstalled cleanly;" \
  "installed in each language"
