#!/usr/bin/env bash
# Quick taps and fast Shift chords on Sparlo are recorded whole: every key of taps 25 ms apart,
# and each chord's Shift press and release around its key. The recording, well past the 30,000
# characters an edit control keeps by default, is saved whole. TAPS and CHORDS set the counts
# (the figures reported for the recorder are taken with TAPS=3000 CHORDS=1000), LOAD=N runs N
# busy loops meanwhile.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../e2e-lib.sh
source "$E2E_LIB"
# shellcheck source-path=SCRIPTDIR source=penrik-lib.sh
source "$(dirname "$0")/penrik-lib.sh"

readonly TAPS=${TAPS:-300} CHORDS=${CHORDS:-700} LOAD=${LOAD:-0}

# A driver key list of count copies of key.
key_list() {
    local key=$1 count=$2 list
    list=$(printf "$key,%.0s" $(seq "$count"))
    echo "${list%,}"
}

# How many memo lines are exactly $1.
count_lines() { grep -cxF "$1" <<<"$MEMO_LINES" || true; }

penrik_prepare $'[Options]\r\ntop=300\r\nleft=700\r\n'
penrik_start_on_sparlo
penrik_click "$SPARLO" '#109'
penrik_load_start "$LOAD"
# Held 15 ms, 10 ms apart: a tap every 25 ms. The figures are told before the memo is
# compared, also when changes were lost.
E2E_DRIVER_LIMIT=$((30 + TAPS / 10)) e2e_driver keys "$(key_list A "$TAPS")" --hold 15
poll_until 30 penrik_memo_holds $((1 + TAPS)) >/dev/null || true
MEMO_LINES=$(penrik_memo_lines)
taps=$(count_lines '(key "A")')
echo "taps recorded: $taps/$TAPS"
# Shift down, 10 ms, A down, 10 ms, A up, 10 ms, Shift up, 10 ms.
E2E_DRIVER_LIMIT=$((30 + CHORDS / 8)) e2e_driver keys "$(key_list SHIFT+A "$CHORDS")" --hold 10
poll_until 30 penrik_memo_holds $((1 + TAPS + 3 * CHORDS)) >/dev/null || true
MEMO_LINES=$(penrik_memo_lines)
echo "chords: (key \"A\") $(($(count_lines '(key "A")') - taps))/$CHORDS," \
    "(key \"[Shift++]\") $(count_lines '(key "[Shift++]")')/$CHORDS," \
    "(key \"[Shift--]\") $(count_lines '(key "[Shift--]")')/$CHORDS"
for ((i = 0; i < TAPS; i++)); do RECORDED+=('(key "A")'); done
for ((i = 0; i < CHORDS; i++)); do
    RECORDED+=('(key "[Shift++]")' '(key "A")' '(key "[Shift--]")')
done
penrik_load_end
# Too long for the driver's command line: compared here.
e2e_expect_eq "the memo" "$(printf '%s\n' "${RECORDED[@]}")" "$MEMO_LINES"

penrik_own_click "$QUIT"
penrik_save_as "$WORK/long.l"
penrik_expect_end
recording_text
((${#RECORDING} > 35000)) || e2e_fail "the recording is only ${#RECORDING} bytes"
expect_file "temp_rec.l" "$RECORDING" "$WORK/temp_rec.l"
expect_file "saved script" "$RECORDING" "$WORK/long.l"
