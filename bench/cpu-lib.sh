# shellcheck shell=bash
# What the processor-time benches of the Windows programs share; sourced after "$E2E_LIB".
# SECONDS_MEASURED is the bench's own.

# The process running EXE (Tolvex.exe, Penrik.exe) under the PID this script started: wine may
# start it as a child.
wine_program_process() {
    local exe=$1 pid=$2 child
    while ! grep -qa "$exe" "/proc/$pid/cmdline" 2>/dev/null ||
        [[ $(cat "/proc/$pid/comm") == bash ]]; do
        child=$(ps -o pid= --ppid "$pid" | head -1 | tr -d ' ')
        [[ -n $child ]] || e2e_fail "no $exe process under $2"
        pid=$child
    done
    echo "$pid"
}

# The clock ticks (user + system) of process PID so far.
process_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Prints TICKS over SECONDS_MEASURED as a share of one core, named WHAT.
core_share() {
    awk -v t="$2" -v hz="$(getconf CLK_TCK)" -v s="$SECONDS_MEASURED" -v w="$1" \
        'BEGIN { printf "%s: %.2f %% of one core (%d ticks in %d s)\n", w, 100 * t / hz / s, t, s }'
}

# The player's (PLAYER_PID's) share of one core over the next SECONDS_MEASURED seconds.
measure_player() {
    local process before
    process=$(wine_program_process Tolvex.exe "$PLAYER_PID")
    before=$(process_ticks "$process")
    sleep "$SECONDS_MEASURED"
    core_share "$1" $(($(process_ticks "$process") - before))
}
