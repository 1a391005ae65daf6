# The form's grid has one owner, the model: the player window's contract (the cases vesk and the
# unit tests run on their windows, tests/scripts/player_window_contract.lisp) on the real window,
# then the manual's form whose condition reads a cell while the person types into the others:
# every typed character stays.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

player_script "$APP/contract.l" "$(cat "$(dirname "$0")/../../scripts/player_window_contract.lisp")"
failed=$E2E_OUT/failed.txt typed=$E2E_OUT/typed.txt
player_script "$E2E_OUT/grid.l" "(load \"$(player_winpath "$APP/contract.l")\")
(strings-clear 0)
(while failures (strings-add (car (car failures)) 0) (setq failures (cdr failures)))
(strings-save \"$(player_winpath "$failed")\" 0)
(setq *form-rowcount* 3)
(setq *form-top* 100)
(setq *form-left* 100)
(setq *form-title* \"form\")
(setq *form-data-hold* nil)
(open-form (equal (get-cell 3) \"OK\"))
(strings-clear 1)
(strings-add (get-cell 1) 1)
(strings-add (get-cell 2) 1)
(strings-add (get-cell 3) 1)
(strings-save \"$(player_winpath "$typed")\" 1)
(halt)"
player_start "-f=$(player_winpath "$E2E_OUT/grid.l")"
e2e_wait_until 20 "the contract's cases did not run" test -f "$failed"
e2e_expect_eq "failed cases of the contract" "" "$(tr -d '\r' <"$failed")"

e2e_driver find form --class TForm_SG --timeout 10000 >/dev/null || e2e_fail "no form"
e2e_driver activate form --then click 110 150
e2e_driver type "Suzuki" && e2e_driver keys RETURN
e2e_driver type "Tokyo" && e2e_driver keys RETURN
e2e_driver type "OK"
player_expect_end "the form's condition"
e2e_expect_eq "cells after the form" $'Suzuki\r\nTokyo\r\nOK\r' "$(cat "$typed")"
