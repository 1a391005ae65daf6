# wait-window on the real desktop: in vesk.exe, a window that a program started by exec shows
# later is found (t), a title nobody shows runs the time out (nil); in Tolvex.exe the same, and
# the break key held during a long wait asks the evaluator's question, whose Yes ends the script.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/../player/player-lib.sh"

readonly LATE="Tolvex late window"
readonly BANNER="Vesk Lisp V0.60"
readonly QUESTION=$'アボートキーが押されました。処理を中止しますか？\rはい→中止 / いいえ→続行'
readonly IDYES=6
cd "$E2E_OUT"
cp "$E2E_BIN/autotarget.exe" "$APP/"
target=$(player_winpath "$APP/autotarget.exe")

run_vesk() {
    local name=$1 script=$2
    e2e_sjis "$script" >"$name.l"
    status=0
    e2e_run 60 vesk.exe --print "$name.l" >"$name.out" || status=$?
    ((status == 0)) || e2e_fail "$name: vesk.exe ended with status $status"
    printed=$(e2e_utf8 "$(<"$name.out")")
}

run_vesk vesk-wait "(exec \"$target late.log \\\"$LATE\\\"\")
(list (wait-window \"$LATE\") (wait-window \"No such window\" 300))"
e2e_expect_eq "vesk.exe: the late window, then a title nobody shows" "(t nil )  " "$printed"
e2e_driver close "$LATE"
e2e_driver wait-gone "$LATE" --timeout 5000 || e2e_fail "the late window stayed"

# Tolvex.exe: the answers go into a message box, which the test reads and closes.
player_script "$APP/Tolvex.l" "(exec \"$target late2.log \\\"$LATE\\\"\")
(message (concat (if (wait-window \"$LATE\" 15000) \"t\" \"nil\")
                 (if (wait-window \"No such window\" 300) \" t\" \" nil\")) \"ok\")
(wait-window \"No such window\" 60000)
(message \"not reached\" \"ok\")"
player_start
player_expect_box "Tolvex.exe: the waits' answers" "$BANNER" "t nil"
player_close_box
e2e_driver close "$LATE"
# The long wait: the break key, pressed until the question shows (a press Wine let go of as the
# box closed is made again).
asked=0
for _ in 1 2 3 4 5; do
    e2e_driver activate "$TITLE" >/dev/null || true
    e2e_driver keys ESCAPE --hold 100
    if e2e_driver find "$BANNER" --class "#32770" --timeout 3000 >/dev/null; then
        asked=1
        break
    fi
done
((asked)) || e2e_fail "the break key during wait-window asked nothing"
player_expect_box "the break key during wait-window" "$BANNER" "$QUESTION"
e2e_driver click-control "hwnd:$BOX" "#$IDYES"
e2e_driver wait-gone "hwnd:$BOX" --timeout 5000 || e2e_fail "the question is still open"
player_expect_box "Yes ends the script" "$TITLE" "ユーザーアボート."
player_close_box
e2e_driver activate "$TITLE"
player_end_by_escape "Escape after the abort"
