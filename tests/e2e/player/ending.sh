# The ways of ending an idle or running player: the tray icon's right button (the left one does
# nothing), halt with Shift left pressed, and Escape with hidetaskbar=1. After each, no modifier
# or mouse button is down and the tray icon is gone.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

readonly ICON_X=12 ICON_Y=32

# No start-up script at all: the player idles.
player_start
e2e_driver find "$TRAY" --timeout 5000 >/dev/null || e2e_fail "no tray icon"
e2e_driver click "$ICON_X" "$ICON_Y"
e2e_driver find "$TITLE" --class "#32770" --timeout 1000 >/dev/null &&
    e2e_fail "a left click on the tray icon showed a box"
e2e_driver find "$TITLE" --class TForm_SG >/dev/null || e2e_fail "a left click ended the player"
e2e_driver click "$ICON_X" "$ICON_Y" --right
player_expect_box "tray right click" "$TITLE" "終了します"
player_close_box
player_expect_clean_end "tray icon"

player_script "$APP/Tolvex.l" '(key "[SHIFT++][CTRL++]")
(halt)
(message "not reached")'
# The script may end the player before its window could be seen.
e2e_start "$APP/Tolvex.exe"
PLAYER_PID=$E2E_PID
player_expect_clean_end "halt"

rm "$APP/Tolvex.l"
printf '[Option]\r\nhidetaskbar=1\r\n' >"$APP/Tolvex.INI"
player_start
e2e_expect_eq "task-bar button with hidetaskbar=1" none "$(e2e_driver taskbar "$TITLE")"
e2e_driver activate "$TITLE"
e2e_expect_eq "task-bar button after activation" none "$(e2e_driver taskbar "$TITLE")"
player_press_escape
player_expect_clean_end "Escape"
