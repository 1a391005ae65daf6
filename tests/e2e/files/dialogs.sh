#!/usr/bin/env bash
# Real dialogs of vesk.exe answered from outside: message with Yes/No (No clicked), message with
# OK (Enter pressed), input-box (text set, OK clicked), input-box cancelled (the default), the
# folder browser confirmed (a folder with a final backslash) and cancelled (nil).
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../e2e-lib.sh
source "$E2E_LIB"

work=$E2E_OUT/work
rm -rf "$work" && mkdir -p "$work" && cd "$work"

banner="Vesk Lisp V0.60"

# The printed value: the log's last line (Wine may write notes of its own before it).
printed() { iconv -f CP932 -t UTF-8 "$1" | tr -d '\r' | tail -n1; }

# Runs SCRIPT (UTF-8 text, stored as Shift-JIS) in vesk.exe --print; ANSWER is a function that
# answers the dialog; the printed result (UTF-8) must be EXPECTED.
run_dialog() {
    local name=$1 script=$2 answer=$3 expected=$4
    printf '%s\r\n' "$script" | iconv -f UTF-8 -t CP932 >"$name.l"
    e2e_start vesk.exe --print "$name.l"
    # Named, not looked for: the new log may not be there yet, and the last one still is.
    local pid=$E2E_PID log=$E2E_LOG
    "$answer"
    local status=0
    timeout 30 tail --pid="$pid" -f /dev/null || e2e_fail "$name: vesk.exe did not end"
    wait "$pid" || status=$?
    ((status == 0)) || e2e_fail "$name: vesk.exe ended with $status: $(cat "$log")"
    e2e_expect_eq "$name result" "$expected" "$(printed "$log")"
}

answer_no() {
    e2e_driver find "$banner" --class "#32770" --timeout 15000 >/dev/null ||
        e2e_fail "the message box did not appear"
    e2e_driver settle "$banner" --class "#32770" || e2e_fail "the message box did not settle"
    e2e_screenshot message-yesno
    e2e_expect_eq "message text" "メッセージ表示" "$(e2e_text "$banner" "#65535")"
    e2e_driver click-control "$banner" "#7"  # IDNO
}

answer_enter() {
    e2e_driver find "$banner" --class "#32770" --timeout 15000 >/dev/null ||
        e2e_fail "the OK box did not appear"
    e2e_driver settle "$banner" --class "#32770" || e2e_fail "the OK box did not settle"
    e2e_driver activate "$banner" --class "#32770" --then keys RETURN
}

answer_input() {
    e2e_driver find "入力の題" --class "#32770" --timeout 15000 >/dev/null ||
        e2e_fail "the input box did not appear"
    e2e_driver settle "入力の題" --class "#32770" || e2e_fail "the input box did not settle"
    e2e_screenshot input-box
    e2e_expect_eq "default text" "既定値" "$(e2e_text "入力の題" "#101")"
    e2e_driver settext "入力の題" "#101" "入力した表"
    e2e_driver click-control "入力の題" "#1"  # IDOK
}

answer_cancel() {
    e2e_driver find "入力の題" --class "#32770" --timeout 15000 >/dev/null ||
        e2e_fail "the input box did not appear"
    e2e_driver settle "入力の題" --class "#32770" || e2e_fail "the input box did not settle"
    e2e_driver settext "入力の題" "#101" "捨てる"
    e2e_driver click-control "入力の題" "#2"  # IDCANCEL
}

folder_dialog() {
    e2e_driver find "" --class "#32770" --timeout 15000 >/dev/null ||
        e2e_fail "the folder browser did not appear"
    # Its tree fills after the window appears.
    e2e_driver settle "" --class "#32770" || e2e_fail "the folder browser did not settle"
    e2e_driver activate "" --class "#32770" --then keys "$1"
}
answer_folder() { e2e_screenshot select-directory; folder_dialog RETURN; }
answer_folder_cancel() { folder_dialog ESC; }

run_dialog yesno '(message "メッセージ表示" "YesNo")' answer_no '"no" '
run_dialog ok '(message "了解" "OK" t)' answer_enter '"yes" '
run_dialog input '(input-box "入力の題" "問い" "既定値")' answer_input '"入力した表" '
run_dialog cancel '(input-box "入力の題" "問い" "既定値")' answer_cancel '"既定値" '
run_dialog nofolder '(select-directory "C:\\windows")' answer_folder_cancel 'nil '

printf '%s\r\n' '(select-directory "C:\\windows")' >folder.l
e2e_start vesk.exe --print folder.l
pid=$E2E_PID
log=$E2E_LOG
answer_folder
timeout 30 tail --pid="$pid" -f /dev/null || e2e_fail "folder: vesk.exe did not end"
wait "$pid" || e2e_fail "folder: vesk.exe failed"
chosen=$(printed "$log")
[[ $chosen =~ ^\"[A-Za-z]:\\.*\\\"\ $ ]] || e2e_fail "select-directory gave $chosen"
