#!/usr/bin/env bash
# Runs inside the e2e rig (with-rig.sh): starts Sparlo, lets vesk.exe run the macro given as $1
# against it, then shows what the grid holds and where the screenshot is.
set -euo pipefail
build=$E2E_BUILD_DIR
export E2E_BIN="$build/bin" E2E_OUT="$build/demo" E2E_NAME=demo
export E2E_LIB="$(dirname "$0")/../../tests/e2e/e2e-lib.sh"
mkdir -p "$E2E_OUT"
cp "$1" "$E2E_OUT/fill-grid.l"
# shellcheck source=../../tests/e2e/e2e-lib.sh
source "$E2E_LIB"

e2e_start Sparlo.exe
e2e_driver find Dummy --class TForm1 --timeout 15000 >/dev/null || e2e_fail "Sparlo did not start"
records=$(cd "$E2E_OUT" && e2e_run 120 vesk.exe --print fill-grid.l) || e2e_fail "the macro failed"
echo "The macro's value (records entered): $records"
sleep 1
echo "Sparlo's grid now holds:"
e2e_text Dummy "#501" | tr '\t' '|'
echo
e2e_screenshot sparlo-filled
echo "Screenshot: $E2E_OUT/sparlo-filled.png"
