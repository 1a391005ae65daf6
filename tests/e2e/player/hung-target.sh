# A target that stops reading its messages does not stop the player: send (to its edit, which
# has the caret) and paste-string at the pointer (over that edit) wait a bounded time, an "Err:"
# box says the window does not answer, and the script goes on to its end.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

readonly TARGET="Tolvex hung target"
e2e_start hung_target.exe
e2e_driver find "$TARGET" --timeout 15000 >/dev/null || e2e_fail "the target did not start"
read -r left top right bottom < <(e2e_driver rect "$TARGET" '#101')
x=$(((left + right) / 2)) y=$(((top + bottom) / 2))

done_mark=$E2E_OUT/done.mark
player_script "$E2E_OUT/hung.l" "(autosleep 100)
(click $x $y \"l\")
(send \"abc\")
(paste-string \"abc\" \"mouse\")
(strings-clear 0)
(strings-add \"went on\" 0)
(strings-save \"$(player_winpath "$done_mark")\" 0)
(halt)"
e2e_driver click 600 500
player_start "-f=$(player_winpath "$E2E_OUT/hung.l")"

for call in send paste-string; do
    player_expect_box "$call" "$TITLE" "Err:送り先のウィンドウが応答しません。送るのをやめて処理を続けます"
    player_close_box --keyboard
done
player_expect_end "the script's halt"
e2e_expect_eq "the script went on" $'went on\r' "$(cat "$done_mark")"
