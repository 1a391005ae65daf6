#!/usr/bin/env bash
# A recording made on Sparlo with Windows=1 and Pauses replays from the player's menu after
# Sparlo has moved: the recording waits for Sparlo, brings it forward, sets the origin at its
# corner and paces itself with the pauses it recorded. Each replay starts a fresh Sparlo at a
# new place and checks that its edits read as they did at the recording.
#
# For the figures, by hand: REPLAYS=20 LOAD=4 (four busy loops meanwhile, started and ended here
# by PID); OPTIONS=off records with both options off (screen pixels, no pauses), MOVE=0 leaves
# each fresh Sparlo where it opens. The count of replays that matched is told either way; the
# test fails unless every one did.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../e2e-lib.sh
source "$E2E_LIB"
# shellcheck source-path=SCRIPTDIR source=penrik-lib.sh
source "$(dirname "$0")/penrik-lib.sh"
# shellcheck source-path=SCRIPTDIR source=../player/player-lib.sh
source "$(dirname "$0")/../player/player-lib.sh"

readonly REPLAYS=${REPLAYS:-2} LOAD=${LOAD:-0} OPTIONS=${OPTIONS:-on} MOVE=${MOVE:-1}
if [[ $OPTIONS == on ]]; then
    # Every pause that rounds to 10 ms or more is written.
    penrik_prepare $'[Options]\r\ntop=-10\r\nleft=-10\r\nWindows=1\r\nPauses=1\r\n'
else
    penrik_prepare $'[Options]\r\ntop=-10\r\nleft=-10\r\n'
fi
penrik_start_on_sparlo
penrik_record_hi
penrik_click "$SPARLO" '#110'
penrik_key 4 '(key "4")'
penrik_key 2 '(key "2")'
recorded_edits="$(e2e_text "$SPARLO" '#109')|$(e2e_text "$SPARLO" '#110')"
e2e_expect_eq "Sparlo's edits after the recording" "Hi|42" "$recorded_edits"
penrik_own_click "$QUIT"
penrik_save_as "$WORK/windows.l"
penrik_expect_end
recording_text
expect_file "the saved recording" "$RECORDING" "$WORK/windows.l"
if [[ $OPTIONS == on ]] && ! grep -q '^(sleep [1-9][0-9]*0)' "$WORK/windows.l"; then
    e2e_fail "the recording holds no pause"
fi
e2e_driver close "$SPARLO" --class TForm1
e2e_driver wait-gone "$SPARLO" --class TForm1 || e2e_fail "Sparlo did not close"

# The menu drops at the screen's lower left, away from every place Sparlo is moved to.
player_script "$APP/replays.l" "(setq *menu* (quote ((\"windows\") (\"end\"))))
(setq *menu-position* (quote (560 20)))
(while (= (open-menu) 0) (load \"$(player_winpath "$WORK/windows.l")\"))
(halt)"
penrik_load_start "$LOAD"
# Each fresh Sparlo starts while the menu is open: a window starting as the player opens its
# menu could take the keys that open it.
start_replays() {
    player_start "-f=$(player_winpath "$APP/replays.l")"
    e2e_driver find "" --class "#32768" --timeout 15000 >/dev/null || e2e_fail "no menu dropped"
}
# A replay whose keys went to the player's own window may leave it idle without its menu: it is
# ended, by its PID when it does not close, and started again.
restart_replays() {
    e2e_driver close "$TITLE" --class TForm_SG || true
    timeout 10 tail --pid="$PLAYER_PID" -f /dev/null || kill "$PLAYER_PID" 2>/dev/null || true
    wait "$PLAYER_PID" || true
    start_replays
}
start_replays

sparlo_edits() { echo "$(e2e_text "$SPARLO" '#109')|$(e2e_text "$SPARLO" '#110')"; }
sparlo_edits_match() {
    local edits
    edits=$(sparlo_edits)
    [[ $edits == "$recorded_edits" ]] || { echo "$edits"; return 1; }
}

matched=0
for ((replay = 1; replay <= REPLAYS; replay++)); do
    sparlo_start
    ((MOVE == 0)) || e2e_driver move "$SPARLO" $((260 + 37 * replay % 300)) $((60 + 13 * replay % 60)) --class TForm1
    player_menu_choose 0 2
    if poll_until 20 sparlo_edits_match >/dev/null; then
        matched=$((matched + 1))
    else
        echo "replay $replay: Sparlo's edits read $(sparlo_edits)"
    fi
    # The replay has ended when the menu is back.
    if ! e2e_driver find "" --class "#32768" --timeout 25000 >/dev/null; then
        echo "replay $replay: the menu did not come back"
        restart_replays
    fi
    e2e_driver close "$SPARLO" --class TForm1
    e2e_driver wait-gone "$SPARLO" --class TForm1 || e2e_fail "Sparlo did not close"
    wait "$SPARLO_PID" || true
done
penrik_load_end
echo "replays with Windows and Pauses $OPTIONS, Sparlo moved $MOVE, $LOAD busy loops: $matched/$REPLAYS matched"
player_menu_choose 1 2
player_expect_end "the menu's end"
((matched == REPLAYS)) || e2e_fail "only $matched of $REPLAYS replays matched"
