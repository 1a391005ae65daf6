# Hotkeys of *hotkeys*: another player (in a folder of its own) holds Ctrl+Alt+K; this player's
# list has a malformed text and that taken hotkey, each reported in an "Err:" box, and a third
# hotkey that still works, pressed while Sparlo has the focus, again and again; what an action
# leaves pressed is let go of when it ends, and its error is shown like any other.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

e2e_start Sparlo.exe
e2e_driver find Dummy --class TForm1 --timeout 15000 >/dev/null || e2e_fail "Sparlo did not start"

# The caption of message's boxes.
readonly LISP_BOX="Vesk Lisp V0.60"

# Presses a hotkey on Sparlo until message's box with that text shows: the first presses may
# come before the player has registered its hotkeys.
press_until_box() {
    local chord=$1 text=$2 _
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        e2e_driver activate Dummy --then keys "$chord" >/dev/null
        e2e_driver find "$LISP_BOX" --class "#32770" --timeout 1500 >/dev/null && break
    done
    player_expect_box "$chord pressed on Sparlo" "$LISP_BOX" "$text"
}

OTHER=$E2E_OUT/other
mkdir -p "$OTHER"
cp "$E2E_BIN/Tolvex.exe" "$OTHER/"
player_script "$OTHER/Tolvex.l" '(setq *hotkeys* (quote (("Ctrl+Alt+K" message "other player" "ok"))))'
e2e_start "$OTHER/Tolvex.exe"
OTHER_PID=$E2E_PID
e2e_driver find "$TITLE" --class TForm_SG --timeout 15000 >/dev/null ||
    e2e_fail "the other player's window did not appear"
press_until_box CONTROL+ALT+K "other player"
player_close_box

player_script "$APP/Tolvex.l" '(setq count 0)
(defun hot () (setq count (+ count 1)) (message (concat "hotkey " (integer-to-string count)) "ok"))
(setq *hotkeys* (quote (("Ctrl+Foo" beep) ("Ctrl+Alt+K" beep) ("ctrl+alt+[F2]" hot)
  ("Ctrl+Alt+[F3]" progn (click 1000 740 "l") (key "[LCLICK++]") (message "left down" "ok"))
  ("Ctrl+Alt+[F4]" car 5))))'
player_start
player_expect_box "a malformed hotkey" "$TITLE" "Err:ホットキーの指定が不正です：Ctrl+Foo"
player_close_box
player_expect_box "a taken hotkey" "$TITLE" \
    "Err:ホットキーを登録できません。ほかのプログラムが使っています：Ctrl+Alt+K"
player_close_box

press_until_box CONTROL+ALT+F2 "hotkey 1"
e2e_screenshot hotkey-box
player_close_box
press_until_box CONTROL+ALT+F2 "hotkey 2"
player_close_box

# What the action left down is let go of when it ends (by keys: a click would let go of it).
press_until_box CONTROL+ALT+F3 "left down"
player_expect_held "the action's box" LBUTTON
player_close_box --keyboard
e2e_driver held --until none >/dev/null || e2e_fail "the hotkey's action left the left button down"

# An error of an action is shown in the error box, and the hotkeys still work after it.
e2e_driver activate Dummy --then keys CONTROL+ALT+F4 >/dev/null
BOX=$(e2e_driver find "$TITLE" --class "#32770" --timeout 10000) || e2e_fail "no error box"
listing=$(e2e_driver children "hwnd:$BOX")
e2e_utf8 "$listing" | grep -q "( car ) 引数の属性が不正です" ||
    e2e_fail "the error box does not report car's error: $(e2e_utf8 "$listing")"
player_close_box
press_until_box CONTROL+ALT+F2 "hotkey 3"
player_close_box

# The break key ends both players.
player_end_by_escape "Escape after the hotkeys"
timeout 10 tail --pid="$OTHER_PID" -f /dev/null || e2e_fail "the other player did not end"
