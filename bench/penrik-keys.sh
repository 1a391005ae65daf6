#!/usr/bin/env bash
# How long the keys typed while Penrik records wait for it: the driver sends CHORDS Shift chords
# (Shift down, A down, A up, Shift up, 10 ms apart) to Sparlo, first with no Penrik, then with
# Penrik recording in view, ROUNDS times, and each run's milliseconds per chord are told. Every
# input waits until each low-level hook has run, so what Penrik's hooks wait for shows here. Run
# by hand from a Windows build folder:
#
#   cd build/windows && bash ../../tests/e2e/harness.sh --name bench_penrik_keys --bin bin \
#       --out e2e/out/bench_penrik_keys --limit 600 ../../bench/penrik-keys.sh
#
# CHORDS=100 ROUNDS=4 (defaults); PENRIK_EXE=path measures that Penrik.exe (an older one).
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/e2e-lib.sh
source "$E2E_LIB"
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/recorder/penrik-lib.sh
source "$(dirname "$0")/../tests/e2e/recorder/penrik-lib.sh"

readonly CHORDS=${CHORDS:-100} ROUNDS=${ROUNDS:-4}

chord_list() {
    local list
    list=$(printf 'SHIFT+A,%.0s' $(seq "$CHORDS"))
    echo "${list%,}"
}

# Sends the chords to Sparlo and tells the milliseconds per chord.
time_chords() {
    local what=$1 list started ended
    list=$(chord_list)
    e2e_driver activate "$SPARLO" --class TForm1 >/dev/null
    started=$(date +%s%N)
    E2E_DRIVER_LIMIT=$((30 + CHORDS)) e2e_driver keys "$list" --hold 10
    ended=$(date +%s%N)
    echo "$what: $(((ended - started) / 1000000 / CHORDS)) ms per chord ($CHORDS chords)"
}

penrik_prepare $'[Options]\r\ntop=300\r\nleft=700\r\n'
sparlo_start
time_chords "no Penrik"
penrik_start
for ((round = 1; round <= ROUNDS; round++)); do time_chords "Penrik recording, round $round"; done
