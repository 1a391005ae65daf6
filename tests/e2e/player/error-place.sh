# The reports of an unclosed list and of live data past the cells' limit name the start-up
# script's file and line, as every other report does (the player ends a report with a full stop).
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

script=$(player_winpath "$APP/Tolvex.l")
e2e_driver click 300 200

player_script "$APP/Tolvex.l" '(setq a 1)
(setq b (list 1 2)
(setq c 3)'
player_start
player_expect_box "an unclosed list" "$TITLE" "line $script 2：「(」が 1 個過剰です."
player_close_box
player_end_by_escape "Escape after the reader's report"

player_script "$APP/Tolvex.l" '(setq kept nil)
(dotimes (i 2000000) (setq kept (cons i kept)))'
player_start
# A million conses, each step asking for the break key under Wine: the box may take a while.
e2e_driver find "$TITLE" --class "#32770" --timeout 120000 >/dev/null ||
    e2e_fail "live cells past the limit: no box"
player_expect_box "live cells past the limit" "$TITLE" "line $script 2：使用できるセルがなくなりました."
player_close_box
player_end_by_escape "Escape after the cells' report"
