# The input form: values typed into the grid with Enter, Ctrl+I, Ctrl+D and Ctrl+N, the history walked
# with Ctrl+Left and Ctrl+Right, found with Ctrl+F (twice: the next older match, then none) and
# the clipboard pasted with Ctrl+P (No, then Yes); a menu action run while the form is open ends
# it, and the history file then holds the new entry first, byte for byte.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

printf 'old\tone\t\r\nolder\t\r\n' >"$E2E_OUT/h.txt"
player_script "$E2E_OUT/form.l" "(setq *form-historyfile* \"$(player_winpath "$E2E_OUT/h.txt")\")
(setq *form-rowcount* 3)
(setq *form-top* 100)
(setq *form-left* 100)
(setq *form-title* \"form\")
(setq *menu* (quote ((\"done\" setq finished t))))
(setq finished nil)
(setq crlf (concat (code-char 13) (code-char 10)))
(write-clipboard (concat \"p1\" crlf \"p2\" crlf))
(open-form finished)"
player_start "-f=$(player_winpath "$E2E_OUT/form.l")"
e2e_driver find form --class TForm_SG --timeout 10000 >/dev/null || e2e_fail "no form"
# The new form takes the focus a moment after it shows (under Wine from the X server): keys sent
# before that are lost, so the form settles and is brought forward first.
e2e_driver settle form --class TForm_SG --timeout 10000 || e2e_fail "the form did not settle"
e2e_driver activate form

grid_is() {  # what, the three values expected in the grid's rows
    local what=$1 text
    shift
    printf -v text '1\t%s\r\n2\t%s\r\n3\t%s\r\n[End]\t[END]\r\n' "$@"
    e2e_driver wait-text form TolvexStringGrid:1 "$text" --timeout 5000 >/dev/null ||
        e2e_fail "$what: the grid holds $(e2e_text form TolvexStringGrid:1 | od -c | head -5)"
}

# True when the window's size is "WIDTH HEIGHT"; otherwise says what it is.
window_size_is() {
    local left=0 top=0 right=0 bottom=0 size
    read -r left top right bottom < <(e2e_driver rect "$1") || { echo "no rectangle"; return 1; }
    size="$((right - left)) $((bottom - top))"
    [[ $size == "$2" ]] && return 0
    echo "its size is $size"
    return 1
}

e2e_driver click 110 150
e2e_driver type "abc" && e2e_driver keys RETURN
e2e_driver type "12" && e2e_driver keys RETURN
grid_is "typed" abc 12 ''
e2e_driver keys CONTROL+LEFT
grid_is "Ctrl+Left" old one ''
e2e_driver keys CONTROL+LEFT
grid_is "Ctrl+Left twice" older '' ''
e2e_driver keys CONTROL+RIGHT
e2e_driver keys CONTROL+I
grid_is "Ctrl+I" '' old one
e2e_driver keys CONTROL+D
grid_is "Ctrl+D" old one ''

# Keys reach the grid again after a dialog or box has closed.
focus_grid() {
    e2e_driver activate form --then click 110 150
}

e2e_driver keys CONTROL+F
finder=$(e2e_driver find "" --class "#32770" --timeout 10000) || e2e_fail "no find dialog"
e2e_driver settext "hwnd:$finder" "#1152" old --then click-control "hwnd:$finder" "#1"
grid_is "Ctrl+F old" old one ''
e2e_driver click-control "hwnd:$finder" "#1"
grid_is "the same text again" older '' ''
e2e_driver click-control "hwnd:$finder" "#1"
player_expect_box "no older entry" "$TITLE" "検索対象がありません"
player_close_box
grid_is "after no match" older '' ''
e2e_driver click-control "hwnd:$finder" "#2"
e2e_driver wait-gone "hwnd:$finder" || e2e_fail "the find dialog stayed open"

paste() {  # what, the button answering the confirmation
    focus_grid
    e2e_driver keys CONTROL+P
    player_expect_box "$1" "$TITLE" "クリップボードから、現在のセル位置にペーストします。よろしいですか？"
    e2e_driver click-control "hwnd:$BOX" "#$2"
    e2e_driver wait-gone "hwnd:$BOX" || e2e_fail "$1: the box stayed open"
}
paste "Ctrl+P, No" 7
grid_is "paste refused" older '' ''
paste "Ctrl+P, Yes" 6
grid_is "pasted" p1 p2 ''
focus_grid
e2e_driver keys CONTROL+N
grid_is "Ctrl+N" '' '' ''
e2e_driver type "new" && e2e_driver keys RETURN
grid_is "a new entry" new '' ''
e2e_screenshot filled-form

e2e_driver keys ALT+T
player_menu_choose 0 1
# Closed, the window is the idle menu bar again (its caption stays the form's).
e2e_wait_until 10 "the window did not shrink to the idle menu bar" window_size_is form "70 16"
e2e_expect_eq "history file" "$(printf 'new\t\r\nold\tone\t\r\nolder\t\r\n' | od -c)" \
    "$(od -c "$E2E_OUT/h.txt")"
player_end_by_escape "Escape after the form"
