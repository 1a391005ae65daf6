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
source "$(dirname "$0")/cpu-lib.sh"

readonly SECONDS_MEASURED=${PENRIK_IDLE_SECONDS:-20}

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

penrik_prepare $'[Options]\r\ntop=300\r\nleft=700\r\n'
penrik_start
penrik=$(wine_program_process Penrik.exe "$PENRIK_PID")
server=$(wineserver_process)
penrik_before=$(process_ticks "$penrik")
server_before=$(process_ticks "$server")
sleep "$SECONDS_MEASURED"  # the measured idle time itself
penrik_after=$(process_ticks "$penrik")
server_after=$(process_ticks "$server")
core_share "Penrik.exe idle" $((penrik_after - penrik_before))
core_share "wineserver meanwhile" $((server_after - server_before))
e2e_driver close "$PENRIK" --class TForm1
penrik_expect_end
