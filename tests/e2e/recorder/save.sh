#!/usr/bin/env bash
# Saving over an existing script. Quit with Alt+Q from Sparlo: the Alt press is not saved;
# answering Yes replaces the file and appends an entry to the existing menu file, and saving
# over it again adds none. Quit with the mouse and No: the program ends with the old file and
# the menu file untouched. A menu file that cannot be written is reported and leaves the
# recorder open and stopped.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../e2e-lib.sh
source "$E2E_LIB"
# shellcheck source-path=SCRIPTDIR source=penrik-lib.sh
source "$(dirname "$0")/penrik-lib.sh"

readonly SETTINGS=$'[Options]\r\ntop=300\r\nleft=700\r\n'
readonly OLD_SCRIPT=$'(key "old")\r\n'
readonly OLD_MENU=$'first\t(load "C:\\first.l")\r\n\r\n'

# The overwrite question: its caption and text, then the answer's button (#6 Yes, #7 No).
answer_overwrite() {
    local button=$1
    e2e_driver find "$PENRIK" --class "#32770" --timeout 10000 >/dev/null ||
        e2e_fail "no overwrite question"
    e2e_expect_eq "question" "上書きしますか？" "$(e2e_text "$PENRIK" "#65535" --class "#32770")"
    e2e_driver click-control "$PENRIK" "$button" --class "#32770"
}

record_some() {
    penrik_start_on_sparlo
    penrik_record_hi
}

# Alt+Q while Sparlo has the focus: the recorder's quit key in every window. Its Alt press is
# recorded as it goes down, and dropped when the Q quits: the recording ends with no key held.
# A click into the recorder's own text is not recorded. Answering Yes replaces the file and
# appends an entry to the menu file, which lacks one for it.
penrik_prepare "$SETTINGS"
printf '%s' "$OLD_SCRIPT" >"$WORK/exist.l"
printf '%s' "$OLD_MENU" >"$WORK/Tolvex.MNU"
record_some
read -r memo_x memo_y < <(control_centre "$PENRIK" "$MEMO")
e2e_driver mouse-down "$memo_x" "$memo_y" --then mouse-up
e2e_driver activate "$SPARLO" --class TForm1
penrik_key END '(key "[End]")'
e2e_driver key-down ALT
penrik_expect_line '(key "[Alt++]")'
e2e_driver key-down Q
e2e_driver find "" --class "#32770" --timeout 15000 >/dev/null || e2e_fail "Alt+Q did not quit"
e2e_driver key-up Q --then key-up ALT
penrik_save_as "$WORK/exist.l"
answer_overwrite '#6'
penrik_expect_end
unset 'RECORDED[-1]'
recording_text
expect_file "temp_rec.l after Alt+Q" "$RECORDING" "$WORK/temp_rec.l"
expect_file "replaced script" "$RECORDING" "$WORK/exist.l"
exist_entry=exist$'\t'"(load \"$(windows_path "$WORK/exist.l")\")"
expect_file "Tolvex.MNU" "$OLD_MENU$exist_entry"$'\r\n\r\n' "$WORK/Tolvex.MNU"
e2e_driver close "$SPARLO" --class TForm1
wait "$SPARLO_PID" || true

# Saved over once more, with the menu file's lines now ended by LF alone: it already lists the
# file, so it is left as it is.
rm "$WORK/temp_rec.l"
menu_lf=$(tr -d '\r' <"$WORK/Tolvex.MNU"; printf x)
printf '%s' "${menu_lf%x}" >"$WORK/Tolvex.MNU"
record_some
penrik_own_click "$QUIT"
penrik_save_as "$WORK/exist.l"
answer_overwrite '#6'
penrik_expect_end
expect_file "Tolvex.MNU listing the file already" "${menu_lf%x}" "$WORK/Tolvex.MNU"
e2e_driver close "$SPARLO" --class TForm1
wait "$SPARLO_PID" || true

# No to the question: nothing copied, nothing registered.
penrik_prepare "$SETTINGS"
printf '%s' "$OLD_SCRIPT" >"$WORK/exist.l"
printf '%s' "$OLD_MENU" >"$WORK/Tolvex.MNU"
record_some
penrik_own_click "$QUIT"
penrik_save_as "$WORK/exist.l"
answer_overwrite '#7'
penrik_expect_end
recording_text
expect_file "temp_rec.l" "$RECORDING" "$WORK/temp_rec.l"
expect_file "the old script" "$OLD_SCRIPT" "$WORK/exist.l"
expect_file "the old menu file" "$OLD_MENU" "$WORK/Tolvex.MNU"
e2e_driver close "$SPARLO" --class TForm1
wait "$SPARLO_PID" || true

# A menu file that cannot be written: the failure is shown, the script is already saved, and
# the recorder stays open with recording stopped.
penrik_prepare "$SETTINGS"
mkdir "$WORK/Tolvex.MNU"
record_some
penrik_own_click "$QUIT"
penrik_save_as "$WORK/new.l"
e2e_driver find "$PENRIK" --class "#32770" --timeout 10000 >/dev/null ||
    e2e_fail "the failure was not reported"
report=$(e2e_text "$PENRIK" "#65535" --class "#32770")
[[ $report == *Tolvex.MNU* ]] || e2e_fail "the report does not name the menu file: $report"
e2e_driver click-control "$PENRIK" "#1" --class "#32770"
e2e_driver wait-text "$PENRIK" "$STOP" "再開(&S)" --class TForm1 ||
    e2e_fail "the recorder is not stopped after the failure"
recording_text
expect_file "the saved script" "$RECORDING" "$WORK/new.l"
[[ -d $WORK/Tolvex.MNU ]] || e2e_fail "the menu folder was replaced"
e2e_driver close "$PENRIK" --class TForm1
penrik_expect_end
