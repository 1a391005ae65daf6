#!/usr/bin/env bash
# The processor time Tolvex.exe takes under Wine while (wait-window TITLE) waits 10 s for a
# window nobody shows: the user and system clock ticks of the player's process over the wait, as
# a share of one core. Run by hand from a Windows build folder:
#
#   cd build/windows && bash ../../tests/e2e/harness.sh --name bench_wait_window_cpu \
#       --bin bin --out bench-out --limit 120 ../../bench/wait-window-cpu.sh
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/../tests/e2e/player/player-lib.sh"
source "$(dirname "$0")/cpu-lib.sh"

readonly SECONDS_MEASURED=10

# The script shows a box when its wait has begun; closing the box starts the measured wait.
player_script "$E2E_OUT/wait.l" '(message "go" "ok")
(wait-window "Nobody shows this" 60000)'
player_start "-f=$(player_winpath "$E2E_OUT/wait.l")"
player_expect_box "start" "Vesk Lisp V0.60" "go"
player_close_box
measure_player "wait-window"
kill "$PLAYER_PID"
