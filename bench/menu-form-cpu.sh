#!/usr/bin/env bash
# The processor time Tolvex.exe takes under Wine while an open menu, then an open form, waits
# for 10 s with nobody at it: the user and system clock ticks of the player's process over the
# wait, as a share of one core. Run by hand from a Windows build folder:
#
#   cd build/windows && bash ../../tests/e2e/harness.sh --name bench_menu_form_cpu \
#       --bin bin --out bench-out --limit 120 ../../bench/menu-form-cpu.sh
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

# The clock ticks (user + system) of the player's process so far.
player_ticks() {
    awk '{ print $14 + $15 }' "/proc/$(player_process)/stat"
}

measure() {
    local what=$1 before after
    before=$(player_ticks)
    sleep "$SECONDS_MEASURED"
    after=$(player_ticks)
    awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$SECONDS_MEASURED" -v w="$what" \
        'BEGIN { printf "%s: %.2f %% of one core (%d ticks in %d s)\n", w, 100 * t / hz / s, t, s }'
}

player_script "$E2E_OUT/wait.l" '(setq *menu* (quote (("only"))))
(open-menu)
(open-form nil)'
player_start "-f=$(player_winpath "$E2E_OUT/wait.l")"
e2e_driver find "" --class "#32768" --timeout 10000 >/dev/null || e2e_fail "no menu dropped"
measure "open menu"
popup=$(e2e_driver find "" --class "#32768")
read -r left top right bottom < <(e2e_driver rect "hwnd:$popup")
e2e_driver click $(((left + right) / 2)) $(((top + bottom) / 2))
e2e_driver find tolvex --class TForm_SG --timeout 10000 >/dev/null || e2e_fail "no form"
measure "open form"
e2e_driver close tolvex
