# The menu comes back after a macro that starts a program, which takes the focus: before Alt+T
# the player is brought in front again, round after round.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

player_script "$E2E_OUT/menu.l" "(setq *menu* (quote ((\"start\" exec \"$(player_winpath "$E2E_BIN/Sparlo.exe")\") (\"end\" halt))))
(loop (eval (cdr (nth (open-menu) *menu*))))"
e2e_driver click 600 500
player_start "-f=$(player_winpath "$E2E_OUT/menu.l")"

find_menu() {
    e2e_driver find "" --class "#32768" --timeout 10000 >/dev/null || e2e_fail "$1"
}

find_menu "no menu dropped at the start"
for round in 1 2 3 4; do
    player_menu_choose 0 2
    e2e_driver find Dummy --class TForm1 --timeout 15000 >/dev/null ||
        e2e_fail "round $round: the started program did not show"
    find_menu "round $round: the menu did not come back after the started program took the focus"
    e2e_screenshot "menu-round-$round"
done
player_menu_choose 1 2
player_expect_end "the menu's end"
while e2e_driver find Dummy --class TForm1 --timeout 500 >/dev/null 2>&1; do
    e2e_driver close Dummy
    e2e_driver wait-gone Dummy --timeout 5000 >/dev/null 2>&1 || true
done
