# An error in the start-up script: Shift and the left button (which Wine would not let go of
# itself when the box takes the focus), pressed by the script, are let go before the box shows
# the report (caption AppTitle); the rest of the script does not run; the
# player stays idle, and painting it again (Sparlo opened over it and closed) runs nothing.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

player_script "$APP/Tolvex.l" '(click 1000 740 "l")
(key "[SHIFT++][LCLICK++]")
(setq x 1)
(car x)
(message "not reached")'
# The player appears under the pointer, where Sparlo will cover it.
e2e_driver click 300 200
player_start

# The printed argument ends with a blank, which sorts before the full stop: none is appended.
report="line $(player_winpath "$APP/Tolvex.l") 4：( car ) 引数の属性が不正です：x "
player_expect_box "start-up error" "$TITLE" "$report"
e2e_expect_eq "keys and buttons down while the box shows" none "$(e2e_driver held)"
e2e_screenshot error-box
player_close_box
e2e_driver find "$TITLE" --class "#32770" --timeout 1000 >/dev/null &&
    e2e_fail "the rest of the script ran"

e2e_start Sparlo.exe
e2e_driver find Dummy --class TForm1 --timeout 15000 >/dev/null || e2e_fail "Sparlo did not start"
e2e_driver close Dummy
e2e_driver wait-gone Dummy --timeout 5000 || e2e_fail "Sparlo did not close"
e2e_driver find "$TITLE" --class "#32770" --timeout 1500 >/dev/null &&
    e2e_fail "painting the player again ran the script again"

e2e_driver find "$TITLE" --class TForm_SG >/dev/null || e2e_fail "the player did not stay"
player_end_by_escape "Escape after the error"
