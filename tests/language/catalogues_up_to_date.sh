#!/usr/bin/env bash
# Fails when a catalogue lacks a text of the program, or keeps one the
# program no longer has: lupdate, run over the sources into copies of the
# catalogues, would change them.
set -euo pipefail
root=$1
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
cp "$root"/translations/gridvane_*.ts "$copies"/
"$root"/scripts/update-translations.sh "$copies"/gridvane_*.ts
status=0
for ts in "$root"/translations/gridvane_*.ts; do
  if ! diff -u "$ts" "$copies/$(basename "$ts")"; then
    echo "$(basename "$ts") is not up to date: run scripts/update-translations.sh and translate the new entries" >&2
    status=1
  fi
done
exit $status
