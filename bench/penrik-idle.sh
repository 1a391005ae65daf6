#!/usr/bin/env bash
# The processor time Penrik.exe takes under Wine while it records with nobody at the desktop:
# the user and system clock ticks of its process, and of the rig's wineserver (which answers
# every key-state query), over 20 s, as a share of one core. Run by hand from a Windows build
# folder:
#
#   cd build/windows && bash ../../tests/e2e/harness.sh --name bench_penrik_idle --bin bin \
#       --out e2e/out/bench_penrik_idle --limit 120 ../../bench/penrik-idle.sh
#
# PENRIK_EXE=path measures that Penrik.exe instead of the build's (an older one, to compare).
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/../tests/e2e/recorder/penrik-lib.sh"

readonly SECONDS_MEASURED=${PENRIK_IDLE_SECONDS:-20}

# The process running Penrik.exe among those this script started (wine may start it as a child).
penrik_process() {
    local pid=$PENRIK_PID child
    while ! grep -qa 'Penrik.exe' "/proc/$pid/cmdline" 2>/dev/null ||
        [[ $(cat "/proc/$pid/comm") == bash ]]; do
        child=$(ps -o pid= --ppid "$pid" | head -1 | tr -d ' ')
        [[ -n $child ]] || e2e_fail "no Penrik.exe process under $PENRIK_PID"
        pid=$child
    done
    echo "$pid"
}

# The wineserver of this rig's prefix.
wineserver_process() {
    local pid
    for pid in $(pgrep wineserver); do
        if [[ $(tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep '^WINEPREFIX=') == \
            "WINEPREFIX=$WINEPREFIX" ]]; then
            echo "$pid"
            return
        fi
    done
    e2e_fail "no wineserver for $WINEPREFIX"
}

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

share() {
    awk -v t="$2" -v hz="$(getconf CLK_TCK)" -v s="$SECONDS_MEASURED" -v w="$1" \
        'BEGIN { printf "%s: %.2f %% of one core (%d ticks in %d s)\n", w, 100 * t / hz / s, t, s }'
}

penrik_prepare $'[Options]\r\ntop=300\r\nleft=700\r\n'
penrik_start
penrik=$(penrik_process)
server=$(wineserver_process)
penrik_before=$(ticks "$penrik")
server_before=$(ticks "$server")
sleep "$SECONDS_MEASURED"  # the measured idle time itself
penrik_after=$(ticks "$penrik")
server_after=$(ticks "$server")
share "Penrik.exe idle" $((penrik_after - penrik_before))
share "wineserver meanwhile" $((server_after - server_before))
e2e_driver close "$PENRIK" --class TForm1
penrik_expect_end
