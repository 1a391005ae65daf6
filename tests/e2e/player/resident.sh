# The player between scripts: after an error box, the tray icon's double-click drops the macro
# menu and a click runs the item's action; so does a click on the idle window's own menu. A
# second Tolvex.exe from the same folder ends with status 0 and the first runs that command
# line's script (a relative path read from where the second was started); "-LISP" opens the
# first one's console in front.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

readonly LISP_BOX="Vesk Lisp V0.60"

player_script "$APP/Tolvex.l" '(setq *menu* (quote (("first" message "first ran" "ok")
                           ("second" message "second ran" "ok"))))
(car 5)'
e2e_driver click 500 500
player_start
BOX=$(e2e_driver find "$TITLE" --class "#32770" --timeout 10000) || e2e_fail "no error box"
player_close_box

e2e_driver find "$TRAY" --timeout 5000 >/dev/null || e2e_fail "no tray icon"
e2e_driver click 12 32 --then click 12 32
player_menu_choose 1 2
player_expect_box "the second item after the error" "$LISP_BOX" "second ran"
player_close_box

e2e_driver activate "$TITLE" --then keys ALT+T
player_menu_choose 0 2
player_expect_box "the first item of the idle window's menu" "$LISP_BOX" "first ran"
player_close_box

player_script "$E2E_OUT/second.l" '(message "second script" "ok")'
status=0
e2e_run 30 "$APP/Tolvex.exe" "-f=$(player_winpath "$E2E_OUT/second.l")" || status=$?
e2e_expect_eq "the second player's exit status" 0 "$status"
player_expect_box "the handed-over script" "$LISP_BOX" "second script"
player_close_box

player_script "$E2E_OUT/relative.l" '(message "relative script" "ok")'
e2e_run 30 "$APP/Tolvex.exe" "-F=relative.l" || e2e_fail "the second player failed"
player_expect_box "a relative path from the second player's folder" "$LISP_BOX" "relative script"
player_close_box

e2e_run 30 "$APP/Tolvex.exe" -lisp || e2e_fail "the second player failed"
e2e_driver find "$CONSOLE" --timeout 10000 >/dev/null || e2e_fail "-LISP opened no console"
console_in_front() {
    local front
    front=$(e2e_driver foreground)
    echo "in front: $front"
    [[ $front == *"$CONSOLE"* ]]
}
e2e_wait_until 5 "the console did not come to the front" console_in_front
kill -0 "$PLAYER_PID" || e2e_fail "the first player ended"
player_end_by_escape "Escape after the handed-over command lines"
