#!/usr/bin/env bash
# vesk.exe on the real desktop, interrupted by Ctrl+C while its script loops with keys and a
# button down: it ends, and nothing stays pressed. Wine gives a console program started on a
# terminal a console of its own, which turns the terminal's Ctrl+C into the console's event: the
# program runs on a pseudo-terminal made by script(1), fed through a pipe.
set -euo pipefail
# shellcheck source=../e2e-lib.sh
source "$E2E_LIB"

# The pointer away from every window, where the held button presses nothing.
e2e_driver click 1000 740
terminal_input=$E2E_OUT/terminal-input
mkfifo "$terminal_input"
exec 7<>"$terminal_input"
printf -v command '%q ' env LANG="$E2E_WINE_LOCALE" LC_ALL="$E2E_WINE_LOCALE" wine \
    "$E2E_BIN/vesk.exe" -e '(key "[SHIFT++][CTRL++][RCLICK++]") (loop)'
# With job control on, the background program does not start with SIGINT ignored, which Wine
# would take for Ctrl+C turned off.
set -m
script -qefc "$command" /dev/null <&7 >"$E2E_OUT/terminal.log" 2>&1 &
terminal=$!
set +m
e2e_driver held --until "RBUTTON SHIFT CONTROL" --timeout 15000 >/dev/null ||
    e2e_fail "the script's keys are not down"
printf '\003' >&7
timeout 10 tail --pid="$terminal" -f /dev/null || e2e_fail "vesk.exe did not end on Ctrl+C"
status=0
wait "$terminal" || status=$?
((status != 0)) || e2e_fail "vesk.exe ended with status 0 on Ctrl+C"
echo "vesk.exe ended on Ctrl+C with status $status"
e2e_expect_eq "keys and buttons down after Ctrl+C" none "$(e2e_driver held)"
