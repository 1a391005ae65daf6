# After the menu's choice the idle window goes back to where it idled: the chosen macro clicks
# where the pointer was when the menu opened (as a recorded macro does) and types, and the
# click reaches the field under it, not the player's window that the menu had moved there.
# Paced by (autosleep 100): at full speed the keys may overtake the click that moves the focus.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

e2e_start Sparlo.exe
e2e_driver find Dummy --class TForm1 --timeout 15000 >/dev/null || e2e_fail "Sparlo did not start"
# The first visible edit of Sparlo's page: "Edit:N #ID LEFT TOP RIGHT BOTTOM visible TEXT".
read -r _ id left top right bottom _ < <(e2e_driver children Dummy | grep -m1 '^Edit:[0-9]* .* visible')
[[ -n ${id:-} ]] || e2e_fail "Sparlo shows no edit"
x=$(((left + right) / 2)) y=$(((top + bottom) / 2))

go=$E2E_OUT/go.mark
player_script "$E2E_OUT/menu.l" "(while (not (file-exist-p \"$(player_winpath "$go")\")) (sleep 50))
(autosleep 100)
(setq *menu* (quote ((\"type\" progn (click $x $y \"l\") (key \"abc\")) (\"end\" halt))))
(eval (cdr (nth (open-menu) *menu*)))
(eval (cdr (nth (open-menu) *menu*)))"
# The player idles far from the field.
e2e_driver click 600 500
player_start "-f=$(player_winpath "$E2E_OUT/menu.l")"

# The menu opens under the pointer, over the field.
e2e_driver click "$x" "$y"
touch "$go"
player_menu_choose 0 2
e2e_driver wait-text Dummy "$id" abc --timeout 10000 ||
    e2e_fail "the macro's click at the menu's place did not reach the field: it holds \"$(e2e_text Dummy "$id")\""

player_menu_choose 1 2
player_expect_end "the menu's end"
