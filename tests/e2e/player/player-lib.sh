# Shared steps of the player's end-to-end tests; sourced after "$E2E_LIB".
# Each test runs its own copy of Tolvex.exe in $APP, so that Tolvex.INI and Tolvex.l beside the
# program are the test's own.

readonly TITLE="Tolvex V0.88"
readonly CONSOLE="Tolvex --- Lisp Mode"
readonly TRAY="Wine System Tray"
APP=$E2E_OUT/app
mkdir -p "$APP"
cp "$E2E_BIN/Tolvex.exe" "$APP/"

# The Windows form of a path of this machine (Wine's Z: drive is the root).
player_winpath() {
    local path
    path=$(realpath -m "$1")
    printf 'Z:%s' "${path//\//\\}"
}

# Writes a script file as Shift-JIS with CR LF line ends.
player_script() {
    local file=$1 text=$2
    printf '%s\n' "$text" | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 >"$file"
}

# Starts the player and waits for its idle window.
player_start() {
    e2e_start "$APP/Tolvex.exe" "$@"
    PLAYER_PID=$E2E_PID
    e2e_driver find "$TITLE" --class TForm_SG --timeout 15000 >/dev/null ||
        e2e_fail "the player's window (class TForm_SG) did not appear"
}

# Waits for the player to end and checks its exit status.
player_expect_end() {
    local what=$1 status=0
    timeout 10 tail --pid="$PLAYER_PID" -f /dev/null || e2e_fail "$what: the player did not end"
    wait "$PLAYER_PID" || status=$?
    ((status == 0)) || e2e_fail "$what: Tolvex.exe exited with status $status"
}

# After any way of ending: no modifier or mouse button down, no tray icon.
player_expect_clean_end() {
    local what=$1
    player_expect_end "$what"
    e2e_expect_eq "$what: keys and buttons down" none "$(e2e_driver held)"
    e2e_driver wait-gone "$TRAY" --timeout 5000 || e2e_fail "$what: the tray icon is still there"
}

# Waits until the keys and buttons down are the script's: each way of ending must let go of them.
# Wine lets go of keys (not of mouse buttons) itself when a window of its own takes the focus,
# so a script that shows or activates a window before its end holds a button.
player_expect_held() {
    local what=$1 held=$2
    e2e_driver held --until "$held" >/dev/null || e2e_fail "$what: $held is not down"
}

# Ends the player by the break key, held until the player has ended however late a loaded machine
# lets its 50 ms timer run. Wine brings its key state in line with the X server's when one of its
# windows takes the focus, which lets go of a synthesized key still down (a menu or box closing
# just before the press): the press is then made again.
player_end_by_escape() {
    local what=$1 _
    for _ in 1 2 3; do
        e2e_driver key-down ESCAPE
        if timeout 5 tail --pid="$PLAYER_PID" -f /dev/null; then
            e2e_driver key-up ESCAPE
            break
        fi
        e2e_driver key-up ESCAPE
    done
    player_expect_clean_end "$what"
}

# Waits for a dropped menu of COUNT items to be drawn, and leaves its handle in MENU_POPUP and the
# middle of its item INDEX (from 0) in MENU_X and MENU_Y. Under Wine a menu counts as shown a
# moment before the screen has it: a click then lands on the window below and closes it unchosen.
MENU_POPUP= MENU_X= MENU_Y=
player_menu_item() {
    local index=$1 count=$2 rect left top right bottom
    MENU_POPUP=$(e2e_driver find "" --class "#32768" --timeout 15000) || e2e_fail "no menu dropped"
    e2e_driver settle "hwnd:$MENU_POPUP" --ms 150 --timeout 5000 || e2e_fail "the menu was not drawn"
    rect=$(e2e_driver rect "hwnd:$MENU_POPUP") || e2e_fail "the menu closed before it was clicked"
    read -r left top right bottom <<<"$rect"
    MENU_X=$(((left + right) / 2))
    MENU_Y=$((top + (bottom - top) * (2 * index + 1) / (2 * count)))
}

# Clicks item INDEX (from 0) of the dropped menu of COUNT items and waits for the menu to close.
player_menu_choose() {
    player_menu_item "$1" "$2"
    e2e_driver click "$MENU_X" "$MENU_Y"
    e2e_driver wait-gone "hwnd:$MENU_POPUP" --timeout 5000 || e2e_fail "the menu stayed open"
}

# Waits for the message box titled caption, checks its text byte for byte and leaves its handle
# in BOX. The box has settled first: on a loaded machine a click aimed at a button of a box still
# being laid out and painted may land elsewhere.
BOX=
player_expect_box() {
    local what=$1 caption=$2 text=$3 listing
    BOX=$(e2e_driver find "$caption" --class "#32770" --timeout 10000) ||
        e2e_fail "$what: no message box titled \"$caption\""
    e2e_driver settle "hwnd:$BOX" --timeout 5000 >/dev/null || e2e_fail "$what: the box did not settle"
    listing=$(e2e_driver children "hwnd:$BOX")
    e2e_expect_eq "$what: box text" "$(e2e_sjis "$text")" \
        "$(LC_ALL=C sed -n 's/^Static:[0-9]* #65535\( -\{0,1\}[0-9]*\)\{4\} visible //p' <<<"$listing")"
}

# With --keyboard, by Enter: a click would let go of a left button the script holds.
player_close_box() {
    if [[ ${1:-} == --keyboard ]]; then
        e2e_driver activate "hwnd:$BOX" --then keys RETURN
    else
        e2e_driver click-control "hwnd:$BOX" "#1"
    fi
    e2e_driver wait-gone "hwnd:$BOX" --timeout 5000 || e2e_fail "the box is still open after OK"
}
