#!/usr/bin/env bash
# Penrik records clicks and held keys made on Sparlo as the expected lines, placed by its
# settings from the bottom edge; stop drops its own click, a change made while stopped shows
# after resuming, and the quit button drops its own click. The recording is saved to a new
# file: temp_rec.l, the script and the menu file it creates are checked byte for byte, and the
# geometry is written back anchored to the bottom edge.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../e2e-lib.sh
source "$E2E_LIB"
# shellcheck source-path=SCRIPTDIR source=penrik-lib.sh
source "$(dirname "$0")/penrik-lib.sh"

grep -q PerMonitorV2 "$E2E_BIN/Penrik.exe" || e2e_fail "Penrik.exe carries no per-monitor DPI manifest"

# top=-268 with a 250-pixel window on the 768-pixel screen: top 250.
penrik_prepare $'[Options]\r\ntop=-268\r\nleft=700\r\nwidth=200\r\nheight=250\r\n'
penrik_start_on_sparlo
e2e_expect_eq "window place" "700 250 900 500" "$(e2e_driver rect "$PENRIK" --class TForm1)"

penrik_record_hi
penrik_key END '(key "[End]")'
penrik_key CTRL '(key "[Ctrl++]")'
penrik_expect_line '(key "[Ctrl--]")'
penrik_key F5 '(key "[F5]")'
# The key right of L types ";" on the jp106 layout.
penrik_key 0xBB '(key "[Semicolon]")'
penrik_click "$SPARLO" '#110'
penrik_key 1 '(key "1")'
penrik_key 2 '(key "2")'
sparlo_text=$(e2e_text "$SPARLO" '#109')
e2e_expect_eq "Sparlo's first edit" "Hi;" "$sparlo_text"
e2e_screenshot recorder-with-recording

# Stop: its own click is dropped; a key pressed and let go while stopped leaves no line.
penrik_own_click "$STOP"
e2e_driver wait-text "$PENRIK" "$STOP" "再開(&S)" || e2e_fail "the stop button did not turn to resume"
penrik_expect_memo
e2e_driver keys Z --hold 150
# Shift goes down while stopped: the first poll after resuming writes its press. The click
# that resumes is made while stopped, so it is not recorded.
e2e_driver key-down SHIFT
e2e_driver click-control "$PENRIK" "$STOP" --class TForm1
e2e_driver wait-text "$PENRIK" "$STOP" "停止(&S)" || e2e_fail "the resume button did not turn to stop"
penrik_expect_line '(key "[Shift++]")'
e2e_driver key-up SHIFT
penrik_expect_line '(key "[Shift--]")'

# Quit with the mouse: the click on the button is not saved.
penrik_own_click "$QUIT"
penrik_save_as "$WORK/login.l"
penrik_expect_end

recording_text
expect_file "temp_rec.l" "$RECORDING" "$WORK/temp_rec.l"
expect_file "saved script" "$RECORDING" "$WORK/login.l"
expect_file "Tolvex.MNU" "login"$'\t'"(load \"$(windows_path "$WORK/login.l")\")"$'\r\n\r\n' "$WORK/Tolvex.MNU"
ini=$(tr -d '\r' <"$WORK/Penrik.INI")
[[ $ini == *"top=-268"* && $ini == *"left=700"* ]] || e2e_fail "geometry written back as: $ini"
