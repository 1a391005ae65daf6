#!/usr/bin/env bash
# vesk.exe on the real desktop, interrupted while its script loops with keys and a button down
# (Wine turns SIGINT into the console's Ctrl+C event): it ends, and nothing stays pressed.
set -euo pipefail
# shellcheck source=../e2e-lib.sh
source "$E2E_LIB"

# The pointer away from every window, where the held button presses nothing.
e2e_driver click 1000 740
# With job control on, the background program does not start with SIGINT ignored (Wine would
# then start it with Ctrl+C off).
set -m
e2e_start vesk.exe -e '(key "[SHIFT++][CTRL++][RCLICK++]") (loop)'
vesk=$E2E_PID
set +m
e2e_driver held --until "RBUTTON SHIFT CONTROL" >/dev/null || e2e_fail "the script's keys are not down"
kill -INT "$vesk"
timeout 10 tail --pid="$vesk" -f /dev/null || e2e_fail "vesk.exe did not end on Ctrl+C"
status=0
wait "$vesk" || status=$?
((status != 0)) || e2e_fail "vesk.exe ended with status 0 on Ctrl+C"
e2e_expect_eq "keys and buttons down after Ctrl+C" none "$(e2e_driver held)"
