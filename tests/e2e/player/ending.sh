# The ways of ending an idle or running player: the tray icon's menu (its right button; a left
# click does nothing), halt, Escape while a script waits and Escape with hidetaskbar=1, each with keys the
# script pressed and left down. After each, no modifier or mouse button is down and the tray
# icon is gone.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

readonly ICON_X=12 ICON_Y=32
readonly HOLD_LEFT='(click 1000 740 "l")
(key "[LCLICK++]")'

# The start-up script ends with the left button down, away from every window: the player idles
# holding it.
player_script "$APP/Tolvex.l" "$HOLD_LEFT"
player_start
player_expect_held "idle after the script" LBUTTON
e2e_driver find "$TRAY" --timeout 5000 >/dev/null || e2e_fail "no tray icon"
e2e_driver click "$ICON_X" "$ICON_Y"
e2e_driver find "$TITLE" --class "#32770" --timeout 1000 >/dev/null &&
    e2e_fail "a left click on the tray icon showed a box"
e2e_driver find "$TITLE" --class TForm_SG >/dev/null || e2e_fail "a left click ended the player"
# By keys: a click would let go of the left button the script holds.
e2e_driver click "$ICON_X" "$ICON_Y" --right
e2e_driver find "" --class "#32768" --timeout 10000 >/dev/null || e2e_fail "no tray menu"
e2e_driver keys UP --then keys RETURN  # its last item, 「終了します」
player_expect_box "the tray menu's last item" "$TITLE" "終了します。よろしいですか？"
player_close_box --keyboard  # Yes, the default button
player_expect_clean_end "tray icon"

player_script "$APP/Tolvex.l" '(key "[SHIFT++][CTRL++]")
(halt)
(message "not reached")'
# The script may end the player before its window could be seen.
e2e_start "$APP/Tolvex.exe"
PLAYER_PID=$E2E_PID
player_expect_clean_end "halt"

# Escape while the script waits in a box: the break timer ends the player.
player_script "$APP/Tolvex.l" "$HOLD_LEFT
(message \"waiting\")"
player_start
player_expect_box "the script's box" "Vesk Lisp V0.60" "waiting"
player_expect_held "waiting" LBUTTON
player_end_by_escape "Escape while the script runs"

player_script "$APP/Tolvex.l" '(click 1000 740 "l")
(key "[RCLICK++]")'
printf '[Option]\r\nhidetaskbar=1\r\n' >"$APP/Tolvex.INI"
player_start
e2e_expect_eq "task-bar button with hidetaskbar=1" none "$(e2e_driver taskbar "$TITLE")"
e2e_driver activate "$TITLE"
e2e_expect_eq "task-bar button after activation" none "$(e2e_driver taskbar "$TITLE")"
player_expect_held "idle with hidetaskbar=1" RBUTTON
player_end_by_escape "Escape"
