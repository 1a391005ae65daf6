# vesk.exe drives a window of our own (autotarget.exe): key texts typed into its edit box
# (with [SHIFT++]...[SHIFT--]), a click on its button at screen coordinates, get-title,
# activate-window, the clipboard, paste-string, send in the default mode and in mode "1", exec
# with and without waiting, and the key release when vesk ends.
#
# What Wine cannot show, and how it is covered instead:
#  - BlockInput is a stub under Wine, so the input-block guard around key, click, paste-string and
#    pause is checked in the dry-run unit tests (block off / block on in the trace).
#  - Wine's edit control mangles WM_IME_CHAR with a double-byte value, so send's default mode
#    (WM_IME_CHAR for double-byte characters) is checked on the character log pane of autotarget,
#    a window of our own that logs every character message it receives; mode "1" (WM_CHAR byte
#    pairs) goes into the real edit control.
set -euo pipefail
source "$E2E_LIB"

title="Tolvex automation target"
other="Tolvex automation other"
cd "$E2E_OUT"
rm -f target.log other.log exec-wait.mark exec-nowait.mark

# Runs a script (UTF-8 here, Shift-JIS on disk) through vesk.exe; its printed last value is left
# in $printed (converted to UTF-8), its exit status in $status. The output goes through a file: a
# program started by exec keeps a pipe open, and reading one would wait for that program too.
run_vesk() {
    local name=$1 script=$2
    e2e_sjis "$script" >"$name.l"
    status=0
    e2e_run 30 vesk.exe --print "$name.l" >"$name.out" || status=$?
    printed=$(e2e_utf8 "$(<"$name.out")")
}

expect_printed() {
    local what=$1 expected=$2
    ((status == 0)) || e2e_fail "$what: vesk.exe ended with status $status"
    e2e_expect_eq "$what" "$expected" "$printed"
}

# True when the log pane's file holds the line; otherwise shows what it holds.
logged() {
    grep -qxF "$1" target.log && return 0
    echo "it holds:"
    cat target.log
    return 1
}

# Waits up to 3 s for a line in the log pane's file.
expect_logged() {
    e2e_wait_until 3 "the log pane did not log \"$1\"" logged "$1"
}

# True when the window titled $1 is in front; otherwise names the one that is.
in_front() {
    local foreground
    foreground=$(e2e_utf8 "$(e2e_driver foreground)")
    [[ $foreground == *" $1" ]] && return 0
    echo "in front: $foreground"
    return 1
}

# True once the log pane saw Shift go up after it last went down, from line $1 on.
shift_released_after() {
    tail -n +"$1" target.log | sed -n '/^keydown 16$/,$p' | grep -qx "keyup 16" && return 0
    tail -n +"$1" target.log
    return 1
}

center() {
    local left top right bottom
    read -r left top right bottom < <(e2e_driver rect "$title" "$1")
    echo "$(((left + right) / 2)) $(((top + bottom) / 2))"
}

e2e_start autotarget.exe target.log "$title"
e2e_driver find "$title" --timeout 10000 >/dev/null || e2e_fail "the target window did not appear"
read -r edit_x edit_y < <(center "#101")
read -r button_x button_y < <(center "#102")
read -r pane_x pane_y < <(center "#104")
focus_edit="(activate-window \"$title\")
(sleep 150)
(click $edit_x $edit_y \"l\")
(sleep 300)"
focus_pane="(activate-window \"$title\")
(sleep 150)
(click $pane_x $pane_y \"l\")
(sleep 300)"

# Typing: the shift state of a character is not applied, [SHIFT++] ... [SHIFT--] is.
run_vesk type "(autosleep 30)
$focus_edit
(key \"abc[SHIFT++]d[SHIFT--]e\" \"[SPACE]x[BS]y\")
(get-title)"
expect_printed "get-title after typing" "\"$title\" "
e2e_driver wait-text "$title" "#101" "abcDe y" --timeout 3000 || e2e_fail "typed text: $(e2e_text "$title" "#101")"

# A left click at the button's screen coordinates.
run_vesk click "(activate-window \"$title\")
(sleep 150)
(click $button_x $button_y \"l\")"
expect_printed "click" "t "
expect_logged "clicked"

# The numbered form lists the visible top-level windows.
run_vesk titles "(list (get-title 1) (get-title 2) (get-title 3) (get-title 4) (get-title 5))"
[[ $printed == *"\"$title\""* ]] || e2e_fail "the window list lacks the target: $printed"

# activate-window brings the target back in front of another window.
e2e_start autotarget.exe other.log "$other"
e2e_driver find "$other" --timeout 10000 >/dev/null || e2e_fail "the second window did not appear"
e2e_driver activate "$other"
run_vesk activate "(list (activate-window \"No such window\") (activate-window \"$title\"))"
expect_printed "activate-window" "(nil t )  "
e2e_wait_until 3 "the target is not in front" in_front "$title"
# Both windows stand at the same place: the other one goes, so that later clicks find the target.
e2e_driver close "$other"
e2e_driver wait-gone "$other" --timeout 5000

# The clipboard, also across processes.
run_vesk clipboard "(write-clipboard \"表示テスト\")
(read-clipboard)"
expect_printed "read-clipboard" "\"表示テスト\" "
run_vesk clipboard2 "(read-clipboard)"
expect_printed "read-clipboard in a second run" "\"表示テスト\" "

# paste-string: Shift+Insert into the edit box, and WM_PASTE to the window under the caret.
e2e_driver settext "$title" "#101" ""
# vesk stays a moment: it owns the clipboard (as the player would) while the edit box reads it.
run_vesk paste "$focus_edit
(paste-string \"貼り付け表\")
(sleep 1000)"
e2e_driver wait-text "$title" "#101" "貼り付け表" --timeout 10000 ||
    e2e_fail "pasted text: $(e2e_text "$title" "#101")"
run_vesk paste-caret "$focus_pane
(paste-string \"ab表\" \"caret\")"
expect_printed "paste-string with the option caret" "t "
expect_logged "paste $(e2e_sjis "ab表" | od -An -tx1 -v | tr -d ' \n' | tr a-f A-F)"

# send: mode "1" (WM_CHAR) into the edit box; the default mode and mode "2" (WM_IME_CHAR) into the
# log pane. Under Wine only single-byte values come through: a double-byte WM_IME_CHAR sent with
# SendMessageA arrives as "?" (0x3F), and mode "1"'s split pair (trail byte posted, lead byte
# sent) is mangled by Wine's conversion of ANSI character messages. The double-byte values and
# their order are checked in the dry-run unit tests; here the pane shows that a double-byte
# character in the default mode arrives as one WM_IME_CHAR.
e2e_driver settext "$title" "#101" ""
run_vesk send1 "$focus_edit
(send \"ab1\" \"1\")"
expect_printed "send in mode 1" "t "
e2e_driver wait-text "$title" "#101" "ab1" --timeout 3000 ||
    e2e_fail "sent text: $(e2e_text "$title" "#101")"
before=$(wc -l <target.log)
run_vesk send "$focus_pane
(send \"bあ\")
(send \"c\" \"2\")"
expect_printed "send in the default mode and mode 2" "t "
expect_logged "imechar 63"
received=$(tail -n +$((before + 1)) target.log | grep -E '^(char|imechar) ' | sed 's/^\(imechar\) ..*/\1/')
e2e_expect_eq "messages received by the log pane" "char 62
imechar
imechar" "$received"

# However vesk ends, held keys are released: Shift stays down only until the failed run ends.
before=$(wc -l <target.log)
run_vesk release "$focus_pane
(key \"[SHIFT++]\")
(no-such-function)"
((status == 1)) || e2e_fail "the failing script ended with status $status"
e2e_wait_until 3 "Shift was not released after the failed run" shift_released_after $((before + 1))

# exec: with the flag it waits for the program, without it returns at once.
run_vesk exec-wait "(exec \"autotarget.exe --mark exec-wait.mark 1500\" t)"
expect_printed "exec with wait" "t "
[[ -f exec-wait.mark ]] || e2e_fail "exec returned before the program ended"
run_vesk exec-nowait "(exec \"autotarget.exe --mark exec-nowait.mark 1500\")"
expect_printed "exec without wait" "t "
[[ ! -f exec-nowait.mark ]] || e2e_fail "exec without the flag waited for the program"
e2e_wait_until 5 "the program started by exec did not run" test -f exec-nowait.mark

e2e_screenshot done
e2e_driver close "$title"
