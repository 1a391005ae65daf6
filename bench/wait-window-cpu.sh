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

readonly SECONDS_MEASURED=10

# The process running Tolvex.exe among those this script started (wine may start it as a child).
player_process() {
    local pid=$PLAYER_PID child
    while ! grep -qa 'Tolvex.exe' "/proc/$pid/cmdline" 2>/dev/null ||
        [[ $(cat "/proc/$pid/comm") == bash ]]; do
        child=$(ps -o pid= --ppid "$pid" | head -1 | tr -d ' ')
        [[ -n $child ]] || e2e_fail "no Tolvex.exe process under $PLAYER_PID"
        pid=$child
    done
    echo "$pid"
}

player_ticks() {
    awk '{ print $14 + $15 }' "/proc/$(player_process)/stat"
}

# The script shows a box when its wait has begun; closing the box starts the measured wait.
player_script "$E2E_OUT/wait.l" '(message "go" "ok")
(wait-window "Nobody shows this" 60000)'
player_start "-f=$(player_winpath "$E2E_OUT/wait.l")"
player_expect_box "start" "Vesk Lisp V0.60" "go"
player_close_box
before=$(player_ticks)
sleep "$SECONDS_MEASURED"
after=$(player_ticks)
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$SECONDS_MEASURED" \
    'BEGIN { printf "wait-window: %.2f %% of one core (%d ticks in %d s)\n", 100 * t / hz / s, t, s }'
kill "$PLAYER_PID"
