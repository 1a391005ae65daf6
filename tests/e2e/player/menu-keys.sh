# Keys typed after paste-string by a macro chosen from the menu: each round empties Sparlo's
# first edit, chooses the macro, and waits for the pasted text and the typed keys. It prints
# "n/N rounds" and fails unless every round arrived. Named *_loaded, the test keeps four busy
# loops running meanwhile (started and ended here, by PID).
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

readonly ROUNDS=${E2E_ROUNDS:-12}
readonly EDIT='#109'
busy=()
end_busy() {
    local pid
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null || true; done
    busy=()
}
trap 'end_busy; e2e_cleanup' EXIT
if [[ $E2E_NAME == *_loaded ]]; then
    for _ in 1 2 3 4; do
        bash -c 'while :; do :; done' &
        busy+=("$!")
    done
fi

e2e_start Sparlo.exe
e2e_driver find Dummy --class TForm1 --timeout 15000 >/dev/null || e2e_fail "Sparlo did not start"
e2e_driver activate Dummy --then click-control Dummy "$EDIT"

player_script "$E2E_OUT/menu-keys.l" '(defun paste-then-type ()
  (activate-window "Dummy")
  (paste-string "p")
  (key "abc"))
(setq *menu* (quote (("paste then type" paste-then-type) ("end" halt))))
(loop (eval (cdr (nth (open-menu) *menu*))))'
player_start "-f=$(player_winpath "$E2E_OUT/menu-keys.l")"

arrived=0
for ((round = 1; round <= ROUNDS; round++)); do
    e2e_driver settext Dummy "$EDIT" ""
    player_menu_choose 0 2
    if e2e_driver wait-text Dummy "$EDIT" pabc --timeout 5000 >/dev/null 2>&1; then
        arrived=$((arrived + 1))
    else
        echo "round $round: the edit reads \"$(e2e_text Dummy "$EDIT")\""
    fi
done
echo "keys after paste from the menu: $arrived/$ROUNDS rounds"
player_menu_choose 1 2
player_expect_clean_end "the menu's end item"
((arrived == ROUNDS)) || e2e_fail "keys after paste from the menu arrived in $arrived/$ROUNDS rounds"
