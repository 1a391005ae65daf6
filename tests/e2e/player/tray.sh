# The tray icon's menu, each of its three items by its place: 「再読み込み」 runs the edited
# Tolvex.l again, also out of a form the script waits in; 「Tolvex.l を編集」 opens it with *editor*; 「終了します」 asks first, and No
# keeps the player while Yes ends it. The tray's icon is the player's own, or Tolvex.ICO beside
# the program. Screenshots: tray-icon.png, tray-menu.png, tray-icon-file.png.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

readonly LISP_BOX="Vesk Lisp V0.60"
readonly NOTEPAD="Tolvex.l - メモ帳"

# Opens the tray icon's menu. Under Wine a right-click made a moment after a box has closed
# sometimes opens no menu at all (seen once the driver's calls came without a process start
# between them): the click is then made again.
tray_menu() {
    local _
    e2e_driver find "$TRAY" --timeout 10000 >/dev/null || e2e_fail "no tray window"
    for _ in 1 2 3; do
        e2e_driver click 12 32 --right
        e2e_driver find "" --class "#32768" --timeout 3000 >/dev/null && return
    done
    e2e_fail "no tray menu"
}

# Chooses item N (1 to 3) of the menu by its place: the three items share its height.
tray_choose() {
    player_menu_choose "$(($1 - 1))" 3
}

player_script "$APP/Tolvex.l" '(message "version 1" "ok")'
e2e_driver click 500 500
player_start
player_expect_box "the start-up script" "$LISP_BOX" "version 1"
player_close_box

# Whether the tray's corner shows many pixels of the colour COLOUR (screenshot NAME).
ICON_COLOUR='' ICON_SHOT=''
icon_in_tray() {
    local count
    e2e_screenshot "$ICON_SHOT"
    count=$(convert "$E2E_OUT/$ICON_SHOT.png" -crop 40x45+0+0 +repage txt:- |
        grep -ci "$ICON_COLOUR" || true)
    echo "pixels of $ICON_COLOUR in the tray's corner: $count"
    ((count > 60))
}

# The icon in the tray is the player's own: its blue, which no icon of Wine's has.
ICON_COLOUR='#1F5FA8' ICON_SHOT=tray-icon
e2e_wait_until 10 "the tray shows no icon of the player's own" icon_in_tray

tray_menu
player_menu_item 0 3
e2e_screenshot tray-menu
# The second version waits in its input form until a reload ends the wait.
player_script "$APP/Tolvex.l" '(message "version 2" "ok")
(setq *form-title* "waiting form")
(open-form nil)'
tray_choose 1
player_expect_box "the reloaded script" "$LISP_BOX" "version 2"
player_close_box
e2e_driver find "waiting form" --class TForm_SG --timeout 10000 >/dev/null ||
    e2e_fail "the second version's form did not open"

tray_menu
player_script "$APP/Tolvex.l" '(message "version 3" "ok")'
tray_choose 1
player_expect_box "the script reloaded out of the waiting form" "$LISP_BOX" "version 3"
player_close_box
e2e_driver find "$TITLE" --class TForm_SG --timeout 5000 >/dev/null ||
    e2e_fail "the form did not give way to the idle window"
read -r left top right bottom < <(e2e_driver rect "$TITLE")
e2e_expect_eq "the idle window's size after the reload" "70 16" "$((right - left)) $((bottom - top))"

tray_menu
tray_choose 2
e2e_driver find "$NOTEPAD" --timeout 15000 >/dev/null || e2e_fail "*editor* did not open Tolvex.l"
e2e_driver close "$NOTEPAD"
e2e_driver wait-gone "$NOTEPAD" --timeout 10000 || e2e_fail "the editor did not close"

tray_menu
tray_choose 3
player_expect_box "the question before ending" "$TITLE" "終了します。よろしいですか？"
e2e_driver click-control "hwnd:$BOX" "#7"  # No
e2e_driver wait-gone "hwnd:$BOX" --timeout 5000 || e2e_fail "the question stayed after No"
e2e_driver find "$TITLE" --class TForm_SG --timeout 2000 >/dev/null ||
    e2e_fail "No ended the player"
kill -0 "$PLAYER_PID" || e2e_fail "No ended the player"

tray_menu
tray_choose 3
player_expect_box "the question before ending" "$TITLE" "終了します。よろしいですか？"
e2e_driver click-control "hwnd:$BOX" "#6"  # Yes
player_expect_clean_end "Yes to the question"

# A Tolvex.ICO beside the program is shown instead (here the recorder's red one).
python3 "$(dirname "$0")/../../../cmake/MakeIcon.py" penrik "$APP/Tolvex.ICO"
player_script "$APP/Tolvex.l" ''
player_start
ICON_COLOUR='#B8322C' ICON_SHOT=tray-icon-file
e2e_wait_until 10 "the tray does not show Tolvex.ICO" icon_in_tray
player_end_by_escape "Escape with Tolvex.ICO"
