#!/usr/bin/env bash
# A recording made on Sparlo, saved, replays with the player against a fresh Sparlo and brings
# its edits to the same texts.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../e2e-lib.sh
source "$E2E_LIB"
# shellcheck source-path=SCRIPTDIR source=penrik-lib.sh
source "$(dirname "$0")/penrik-lib.sh"

penrik_prepare $'[Options]\r\ntop=300\r\nleft=700\r\n'
penrik_start_on_sparlo
penrik_record_hi
penrik_click "$SPARLO" '#110'
penrik_key 4 '(key "4")'
penrik_key 2 '(key "2")'
first=$(e2e_driver text "$SPARLO" '#109')
second=$(e2e_driver text "$SPARLO" '#110')
e2e_expect_eq "first edit" "Hi" "$first"
e2e_expect_eq "second edit" "42" "$second"
penrik_own_click "$QUIT"
penrik_save_as "$WORK/replay.l"
penrik_expect_end
e2e_driver close "$SPARLO" --class TForm1
e2e_driver wait-gone "$SPARLO" --class TForm1 || e2e_fail "Sparlo did not close"

# The recording has no pauses of its own; at full speed under Wine the keys can arrive before
# the click has moved the focus. The user's own setting for that, autosleep, paces the replay.
printf '(autosleep 100)\r\n(load "%s")\r\n' "$(windows_path "$WORK/replay.l")" >"$WORK/paced.l"
sparlo_start
e2e_start Tolvex.exe "-F=$(windows_path "$WORK/paced.l")"
tolvex_pid=$E2E_PID
e2e_driver wait-text "$SPARLO" '#109' "$first" --timeout 15000 || e2e_fail "the replay did not fill the first edit"
e2e_driver wait-text "$SPARLO" '#110' "$second" --timeout 15000 || e2e_fail "the replay did not fill the second edit"
# Escape ends the player; held long enough for its break-key timer to see it.
e2e_driver keys ESC --hold 200
timeout 15 tail --pid="$tolvex_pid" -f /dev/null || e2e_fail "the player did not end on Escape"
