#!/usr/bin/env bash
# Runs inside the e2e rig (with-rig.sh): starts Sparlo, then Tolvex.exe, whose start-up script
# Tolvex.l fills Sparlo's grid and passes the check of page Dummy2-1; shows what happened and
# where the screenshots are, and ends the player with its break key.
set -euo pipefail
build=$E2E_BUILD_DIR
here=$(cd "$(dirname "$0")" && pwd)
export E2E_BIN="$build/bin" E2E_OUT="$build/demo" E2E_NAME=demo
export E2E_LIB="$here/../../tests/e2e/e2e-lib.sh"
rm -rf "$E2E_OUT"
mkdir -p "$E2E_OUT"
cp "$E2E_BIN/Tolvex.exe" "$here/Tolvex.l" "$here/fill-grid.l" "$E2E_OUT/"
# shellcheck source=../../tests/e2e/e2e-lib.sh
source "$E2E_LIB"
cd "$E2E_OUT"

e2e_start Sparlo.exe
e2e_driver find Dummy --class TForm1 --timeout 15000 >/dev/null || e2e_fail "Sparlo did not start"
echo "Sparlo is up. Starting Tolvex.exe, which runs its start-up script Tolvex.l..."
e2e_start "$E2E_OUT/Tolvex.exe"
tolvex=$E2E_PID
box=$(e2e_driver find "" --class "#32770" --timeout 60000) || e2e_fail "Sparlo's check did not answer"
answer=$(e2e_driver children "hwnd:$box" | LC_ALL=C sed -n 's/^Static:[0-9]* #65535\( -\{0,1\}[0-9]*\)\{4\} visible //p')
echo "Sparlo's check on page Dummy2-1 answered: $(e2e_utf8 "$answer")"
[[ $(e2e_utf8 "$answer") == "ＯＫ:次に進んでください" ]] || e2e_fail "the check did not pass"
sleep 0.5
e2e_screenshot check-passed
e2e_driver click-control "hwnd:$box" "#1"
echo "Sparlo's grid (page Dummy4), filled by the script:"
e2e_text Dummy "#501" | tr '\t' '|'
echo
e2e_driver activate Dummy --then keys CTRL+SHIFT+TAB,CTRL+SHIFT+TAB
sleep 0.5
e2e_screenshot sparlo-filled
e2e_driver find "Tolvex V0.88" --class TForm_SG >/dev/null || e2e_fail "Tolvex is not idling"
echo "Tolvex idles with its tray icon; Escape (its break key) ends it."
e2e_driver keys ESCAPE --hold 300
status=0
timeout 10 tail --pid="$tolvex" -f /dev/null || e2e_fail "Tolvex did not end"
wait "$tolvex" || status=$?
echo "Tolvex.exe ended with exit status $status."
echo "Screenshots: $E2E_OUT/check-passed.png $E2E_OUT/sparlo-filled.png"
