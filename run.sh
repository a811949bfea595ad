#!/usr/bin/env bash
# Builds Gridvane (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
if [ -x build/default/src/app/gridvane ]; then
  exec build/default/src/app/gridvane "$@"
else
  echo "Built the core libraries and tests in build/default; the window is not part of this build yet."
fi
