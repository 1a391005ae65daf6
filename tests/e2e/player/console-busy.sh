# Ctrl+J while the console's last run waits in its form: the new run is refused with a word in
# the result line, and the waiting run goes on and ends with its own value once the person has
# typed what its condition asks for.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

readonly MEMO='#2' PANEL='#1'
player_start /lisp
e2e_driver find "$CONSOLE" --class TForm_Lisp --timeout 10000 >/dev/null || e2e_fail "no console"
e2e_driver settext "$CONSOLE" "$MEMO" $'(setq *form-title* "form")\r\n(setq *form-top* 100)
(setq *form-left* 100)\r\n(setq *form-rowcount* 2)\r\n(open-form (equal (get-cell 1) "go"))
(concat "done " (get-cell 1))'
e2e_driver activate "$CONSOLE" --then click-control "$CONSOLE" "$MEMO" --then keys CTRL+J
e2e_driver find form --class TForm_SG --timeout 10000 >/dev/null || e2e_fail "the run's form did not open"

e2e_driver activate "$CONSOLE" --then click-control "$CONSOLE" "$MEMO" --then keys CTRL+J
e2e_driver wait-text "$CONSOLE" "$PANEL" \
    " 実行中の評価があります。終わってから Ctrl+J で実行してください" ||
    e2e_fail "Ctrl+J during the waiting run was not refused"

e2e_driver activate form --then click 110 150 --then type go
e2e_driver wait-text "$CONSOLE" "$PANEL" ' "done go" ' ||
    e2e_fail "the waiting run did not end with its own value"
e2e_driver activate "$CONSOLE" --then keys ALT+F --then keys X
player_expect_clean_end "e&Xit"
