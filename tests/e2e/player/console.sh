# -LISP (as /lisp): the console runs its whole text on Ctrl+J in a fresh interpreter each time;
# J alone types; an error shows the box and keeps the result line; e&Xit ends the player,
# letting go of what a run left pressed, and the console's geometry is written to Tolvex.INI.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

readonly MEMO='#2' PANEL='#1'
# A script that must not run: it would show a box.
player_script "$APP/Tolvex.l" '(message "the default script ran")'
player_start /lisp
e2e_driver find "$CONSOLE" --class TForm_Lisp --timeout 10000 >/dev/null || e2e_fail "no console"

e2e_driver settext "$CONSOLE" "$MEMO" $'(setq a 1)\r\n(+ a 2)'
e2e_driver activate "$CONSOLE" --then click-control "$CONSOLE" "$MEMO" --then keys CTRL+J
e2e_driver wait-text "$CONSOLE" "$PANEL" " 3 " || e2e_fail "no result \" 3 \" after Ctrl+J"
e2e_screenshot console-result

# J without Ctrl types a letter and runs nothing.
e2e_driver settext "$CONSOLE" "$MEMO" "(+ 1 1)"
e2e_driver click-control "$CONSOLE" "$MEMO" --then keys END --then type "j"
e2e_expect_text "memo after J" "$CONSOLE" "$MEMO" "(+ 1 1)j"
e2e_expect_eq "result line after J" " 3 " "$(e2e_text "$CONSOLE" "$PANEL")"

# The second run starts from scratch: a is gone, and the error keeps the result line.
e2e_driver settext "$CONSOLE" "$MEMO" "(+ a 2)"
e2e_driver click-control "$CONSOLE" "$MEMO" --then keys CTRL+J
player_expect_box "a from the run before" "$TITLE" "line  1：( - ) シンボルの属性が不正です：a."
player_close_box
e2e_expect_eq "result line after the error" " 3 " "$(e2e_text "$CONSOLE" "$PANEL")"
e2e_driver settext "$CONSOLE" "$MEMO" $'(setq a 1)\r\n(+ a 2)'
e2e_driver click-control "$CONSOLE" "$MEMO" --then keys CTRL+J --then keys CTRL+J
e2e_driver wait-text "$CONSOLE" "$PANEL" " 3 " || e2e_fail "no result after Ctrl+J twice"

# A run that leaves the right button down: e&Xit lets go of it.
e2e_driver settext "$CONSOLE" "$MEMO" '(key "[RCLICK++]")'
e2e_driver click-control "$CONSOLE" "$MEMO" --then keys CTRL+J
e2e_driver wait-text "$CONSOLE" "$PANEL" " t " || e2e_fail "no result after the run pressing a button"
player_expect_held "after the run" RBUTTON

read -r left top right bottom < <(e2e_driver rect "$CONSOLE")
e2e_driver activate "$CONSOLE" --then keys ALT+F --then keys X
player_expect_clean_end "e&Xit"
ini=$(tr -d '\r' <"$APP/Tolvex.INI")
expected=$(printf '[Lisp]\nleft=%d\ntop=%d\nwidth=%d\nheight=%d' \
    "$left" "$top" "$((right - left))" "$((bottom - top))")
e2e_expect_eq "geometry in Tolvex.INI" "$expected" "$ini"
