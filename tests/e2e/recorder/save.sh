#!/usr/bin/env bash
# Saving over an existing script. Quit with Alt+Q: nothing is dropped, so the Alt line stays;
# answering Yes replaces the file and appends an entry to the existing menu file. Quit with the
# mouse and No: the program ends with the old file and the menu file untouched. A menu file
# that cannot be written is reported and leaves the recorder open and stopped.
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

# Alt+Q on the recorder: the quit button's access key.
penrik_prepare "$SETTINGS"
printf '%s' "$OLD_SCRIPT" >"$WORK/exist.l"
printf '%s' "$OLD_MENU" >"$WORK/Tolvex.MNU"
record_some
e2e_driver activate "$PENRIK" --class TForm1
e2e_driver key-down ALT
penrik_expect_line '(key "[Alt++]")'
e2e_driver key-down Q
e2e_driver find "" --class "#32770" --timeout 15000 >/dev/null || e2e_fail "Alt+Q did not quit"
e2e_driver key-up Q --then key-up ALT
penrik_save_as "$WORK/exist.l"
answer_overwrite '#6'
penrik_expect_end
# The Q may be polled before the quit runs; everything before it must be there.
recording_text
saved=$(cat "$WORK/temp_rec.l"; printf x)
[[ $saved == "${RECORDING}x" || $saved == "${RECORDING}(key \"Q\")"$'\r\n'x ]] ||
    e2e_expect_eq "temp_rec.l after Alt+Q" "${RECORDING}x" "$saved"
e2e_expect_eq "replaced script" "$saved" "$(cat "$WORK/exist.l"; printf x)"
expect_file "Tolvex.MNU" "$OLD_MENU"exist$'\t'"(load \"$(windows_path "$WORK/exist.l")\")"$'\r\n\r\n' \
    "$WORK/Tolvex.MNU"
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
