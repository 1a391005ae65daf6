#!/usr/bin/env bash
# tdriver against rig_target.exe: find, activate, click, type (with the characters the keymap fix
# is about), read back, settext with Japanese text, list controls, wait for the window to settle,
# close.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=e2e-lib.sh
source "$E2E_LIB"

title="Tolvex rig target"
typed="Hello (x) <y>: abc"

e2e_start rig_target.exe
hwnd=$(e2e_driver find "$title" --timeout 10000) || e2e_fail "the target window did not appear"
[[ $hwnd =~ ^0x[0-9A-F]+$ ]] || e2e_fail "find answered \"$hwnd\", not a handle"
e2e_expect_eq "window found by handle" "$title" "$(e2e_driver text "hwnd:$hwnd")"

e2e_driver activate "$title" --then click-control "$title" "Edit:1" --then type "$typed"
e2e_expect_text "typed text" "$title" "#101" "$typed"

e2e_driver click-control "$title" "Press"
e2e_driver wait-text "$title" "#103" "Pressed: $typed" --timeout 3000 ||
    e2e_fail "the label did not change after the click"
e2e_expect_eq "label" "Pressed: $typed" "$(e2e_driver text "$title" "Static:1")"
e2e_screenshot pressed

# Japanese text goes in through WM_SETTEXT (typing double-byte characters is not possible) and
# comes back as Shift-JIS bytes; 表 carries the trail byte 0x5C.
japanese="表示テスト＼ｱｲｳ"
e2e_driver settext "$title" "#101" "$japanese"
e2e_expect_eq "Shift-JIS edit text" "$(e2e_sjis "$japanese")" "$(e2e_driver text "$title" "#101")"
e2e_expect_eq "edit text as UTF-8" "$japanese" "$(e2e_text "$title" "#101")"

children=$(e2e_driver children "$title")
for expected in "Edit:1 #101 " "Button:1 #102 " "Static:1 #103 "; do
    [[ $children == *"$expected"* ]] || e2e_fail "children lacks \"$expected\":
$children"
done
read -r left top right bottom < <(e2e_driver rect "$title" "#102")
((right > left && bottom > top && left >= 200)) || e2e_fail "odd button rectangle: $left $top $right $bottom"

# settle returns for a window at rest and fails while its label keeps counting (a wide quiet
# time, so that a loaded machine's pauses are not taken for rest).
e2e_driver settle "$title" --ms 300 --timeout 3000 || e2e_fail "the window at rest did not settle"
e2e_driver click-control "$title" "Count"
if e2e_driver settle "$title" --ms 1000 --timeout 3000 2>/dev/null; then
    e2e_fail "the window settled while its label kept counting"
fi
e2e_driver click-control "$title" "Count"
e2e_driver settle "$title" --ms 300 --timeout 3000 || e2e_fail "the window did not settle after counting"

# Failures must be reported as failures, and stop a chain of commands.
if e2e_driver text "$title" "#999" --timeout 500 --then close "$title" 2>/dev/null; then
    e2e_fail "a missing control was found"
fi
e2e_driver find "$title" >/dev/null || e2e_fail "the command after a failure still ran"
if e2e_driver find "No such window" --timeout 200 2>/dev/null; then e2e_fail "a missing window was found"; fi
if e2e_driver type "あ" 2>/dev/null; then e2e_fail "typing a double-byte character succeeded"; fi

e2e_driver close "$title"
e2e_driver wait-gone "hwnd:$hwnd" --timeout 5000 --then wait-gone "$title" --timeout 1000
wait "$E2E_PID" || e2e_fail "rig_target.exe exited with status $?"
if e2e_driver find "hwnd:$hwnd" --any --timeout 0 2>/dev/null; then
    e2e_fail "the closed window's handle is still valid"
fi
