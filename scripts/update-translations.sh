#!/usr/bin/env bash
# Brings every catalogue in translations/ up to date with the texts in src/:
# new texts come in unfinished, texts no longer in the program go. Run it
# after adding or changing a text, then translate the new entries (Qt
# Linguist, or any editor) in every catalogue before committing.
#   scripts/update-translations.sh               all catalogues
#   scripts/update-translations.sh FILE.ts...    these (a new language: name its new file)
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate lupdate-qt6 lupdate; do
    if command -v "$candidate" >/dev/null 2>&1; then lupdate=$candidate; break; fi
  done
fi
if [ -z "$lupdate" ]; then
  echo "update-translations.sh: lupdate not found (scripts/install-deps.sh installs qt6-l10n-tools)" >&2
  exit 2
fi

if (($#)); then
  catalogues=("$@")
else
  catalogues=(translations/gridvane_*.ts)
fi

# The core marks its texts with Tr, TrN and TrNoop (src/common/translation.h).
# No source locations: a catalogue then changes only when a text does.
# gridvane-script speaks English only: its folder is left out.
"$lupdate" -silent -locations none -no-obsolete -no-ui-lines \
  -tr-function-alias translate+=Tr,translate+=TrN,QT_TRANSLATE_NOOP+=TrNoop \
  -extensions cpp,h \
  src/common src/model src/setupfile src/validation src/editor src/garage src/history src/sharing \
  src/language src/app src/cli \
  -ts "${catalogues[@]}"
