# The macro menu: a start-up script shows three macros, the driver clicks the second, and the
# script types that macro's text into Sparlo; then the menu is dropped at *menu-position* and
# left waiting until the break key ends the player.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

e2e_start Sparlo.exe
e2e_driver find Dummy --class TForm1 --timeout 15000 >/dev/null || e2e_fail "Sparlo did not start"

player_script "$E2E_OUT/menu.l" '(setq *menu* (quote (("first") ("second") ("third"))))
(setq choice (open-menu))
(autosleep 50)
(activate-window "Dummy")
(sleep 300)
(key "[CTRL++][TAB][TAB][CTRL--]")
(key (nth choice (quote ("one" "two" "three"))))
(setq *menu-position* (quote (200 300)))
(open-menu)'
e2e_driver click 400 400
player_start "-f=$(player_winpath "$E2E_OUT/menu.l")"

# The dropped menu: a popup window of three items under the pointer.
player_menu_item 1 3
e2e_screenshot dropped-menu
e2e_driver click "$MENU_X" "$MENU_Y"
e2e_driver wait-text Dummy '#105' two --timeout 10000 || e2e_fail "the second macro's text"

# The second menu waits at top 200, left 300.
e2e_driver find "" --class "#32768" --timeout 10000 >/dev/null || e2e_fail "no second menu"
read -r left top _ _ < <(e2e_driver rect "$TITLE")
e2e_expect_eq "window at *menu-position*" "300 200" "$left $top"
e2e_driver keys ESCAPE --hold 60
player_end_by_escape "Escape while the menu waits"
