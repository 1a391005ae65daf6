# A start-up script given with -f= (lower case) types into Sparlo and passes its check on page
# Dummy2-1; the player then idles with its tray icon until Escape ends it, leaving nothing held.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

e2e_start Sparlo.exe
e2e_driver find Dummy --class TForm1 --timeout 15000 >/dev/null || e2e_fail "Sparlo did not start"

player_script "$E2E_OUT/drive.l" '; Page Dummy2-1 takes the focus to its edit; Tab goes on to its button.
(autosleep 50)
(activate-window "Dummy")
(sleep 300)
(key "[CTRL++][TAB][TAB][CTRL--]")
(key "xyz[TAB]")
; The focus has moved on before Space is pressed (autosleep waits after each call).
(key "[SPACE]")'
# A second parameter is ignored.
e2e_driver click 600 500
player_start "-f=$(player_winpath "$E2E_OUT/drive.l")" -LISP

player_expect_box "Sparlo's check" "" "ＯＫ:次に進んでください"
e2e_expect_eq "Sparlo's Edit5" xyz "$(e2e_text Dummy '#105')"
player_close_box

read -r left top right bottom < <(e2e_driver rect "$TITLE")
e2e_expect_eq "idle window size" "70 16" "$((right - left)) $((bottom - top))"
e2e_expect_eq "task-bar button without hidetaskbar" button "$(e2e_driver taskbar "$TITLE")"
e2e_driver find "$TRAY" --timeout 5000 >/dev/null || e2e_fail "no tray icon"
e2e_driver find "$CONSOLE" --timeout 500 >/dev/null && e2e_fail "the console is shown"
e2e_screenshot idle-player

player_end_by_escape "Escape"
