#!/usr/bin/env bash
# A user's first journey, from the unzipped zip in a fresh folder: Penrik records clicks and
# keys made on Sparlo and saves them, which registers the recording in Tolvex.MNU; Tolvex.exe
# runs the shipped Tolvex.l, whose menu lists the recording; choosing it replays the recording
# on a fresh Sparlo, which ends in the state the recording left; Ctrl+Alt+M brings the menu
# back each time: the sample's Sparlo macro fills a Sparlo it starts, then the one already open;
# the menu's last item ends Tolvex. Each step is told on stdout and shown in a screenshot
# (scripts/demo.sh runs this).
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../e2e-lib.sh
source "$E2E_LIB"
# shellcheck source-path=SCRIPTDIR source=dist-lib.sh
source "$(dirname "$0")/dist-lib.sh"
# shellcheck source-path=SCRIPTDIR source=../recorder/penrik-lib.sh
source "$(dirname "$0")/../recorder/penrik-lib.sh"
# shellcheck source-path=SCRIPTDIR source=../player/player-lib.sh
source "$(dirname "$0")/../player/player-lib.sh"

# Sparlo's page Dummy4: the five edits, in the order of the grid's columns.
readonly EDITS=('#109' '#110' '#111' '#112' '#113')

# The texts of the five edits, each followed by a "|".
sparlo_edits() {
    local edit
    for edit in "${EDITS[@]}"; do printf '%s|' "$(e2e_text "$SPARLO" "$edit")"; done
}

dist_install
# Penrik and Tolvex run from the installation, which holds their settings and Tolvex.MNU.
WORK=$DIST_HOME APP=$DIST_HOME
echo "1. $(basename "$DIST_ZIP") unzipped into the empty folder $DIST_HOME"

sparlo_start "$DIST_HOME/Sparlo.exe"
penrik_start
e2e_driver activate "$SPARLO" --class TForm1
penrik_record_hi
penrik_key TAB '(key "[TAB]")'
penrik_key 7 '(key "7")'
penrik_click "$SPARLO" '#110'
penrik_key 4 '(key "4")'
penrik_key 2 '(key "2")'
recorded_edits=$(sparlo_edits)
e2e_expect_eq "Sparlo's edits after the recording" "Hi|42|7|||" "$recorded_edits"
e2e_screenshot 1-recording
echo "2. Penrik recorded these lines while the driver clicked and typed on Sparlo:"
printf '     %s\n' "${RECORDED[@]}"
echo "   Sparlo's edits 1 to 5 now read: $recorded_edits"

penrik_own_click "$QUIT"
penrik_save_as "$DIST_HOME/journey.l"
penrik_expect_end
recording_text
expect_file "the saved recording" "$RECORDING" "$DIST_HOME/journey.l"
expect_file "Tolvex.MNU" "journey"$'\t'"(load \"$(windows_path "$DIST_HOME/journey.l")\")"$'\r\n\r\n' \
    "$DIST_HOME/Tolvex.MNU"
echo "3. Saved as journey.l, which Penrik registered in Tolvex.MNU:"
tr -d '\r' <"$DIST_HOME/Tolvex.MNU" | sed '/^$/d; s/^/     /'

e2e_driver close "$SPARLO" --class TForm1
e2e_driver wait-gone "$SPARLO" --class TForm1 || e2e_fail "Sparlo did not close"
sparlo_start "$DIST_HOME/Sparlo.exe"
e2e_expect_eq "a fresh Sparlo's edits" "|||||" "$(sparlo_edits)"
player_start
# The menu: the recorded entry, then the sample's five items, the last of which ends Tolvex.
e2e_driver find "" --class "#32768" --timeout 15000 >/dev/null || e2e_fail "Tolvex.l opened no menu"
e2e_screenshot 2-menu
echo "4. A fresh Sparlo, and Tolvex.exe started: its Tolvex.l read Tolvex.MNU and opened its menu"
player_menu_choose 0 6

IFS='|' read -ra recorded_texts <<<"$recorded_edits"
for ((i = 0; i < ${#EDITS[@]}; i++)); do
    expected=${recorded_texts[i]:-}
    e2e_driver wait-text "$SPARLO" "${EDITS[i]}" "$expected" --timeout 15000 ||
        e2e_fail "the replay did not bring ${EDITS[i]} to \"$expected\""
done
e2e_screenshot 3-replayed
echo "5. The menu's \"journey\" replayed the recording: Sparlo's edits read the same again"

# The sample's own Sparlo macro, from the menu the sample's hotkey brings back: with no Sparlo
# open it starts one, waits for its window, types and pastes; with one open it fills that one.
readonly FILLED=(1001 15 2026 "山田太郎" 12)
expect_filled() {
    local what=$1 i
    for ((i = 0; i < ${#EDITS[@]}; i++)); do
        e2e_driver wait-text "$SPARLO" "${EDITS[i]}" "${FILLED[i]}" --timeout 15000 ||
            e2e_fail "$what: ${EDITS[i]} reads \"$(e2e_text "$SPARLO" "${EDITS[i]}")\", not \"${FILLED[i]}\""
    done
}
# Gone even as a hidden window: the macro's activate-window would find that one too.
e2e_driver close "$SPARLO" --class TForm1
e2e_driver wait-gone "$SPARLO" --class TForm1 --any || e2e_fail "Sparlo did not close"
e2e_driver activate "$TITLE" --then keys CONTROL+ALT+M
player_menu_choose 1 6
e2e_driver find "$SPARLO" --class TForm1 --timeout 15000 >/dev/null ||
    e2e_fail "the sample macro did not start Sparlo"
expect_filled "the sample macro on the Sparlo it started"
e2e_screenshot 4-sample-macro
echo "6. Ctrl+Alt+M showed the menu again; its \"Sparlo: 入力欄を埋める\" started Sparlo and filled it: $(sparlo_edits)"

# With that Sparlo still open (its edits emptied, the first one clicked), the macro fills it.
# The hotkey is pressed over the player's window: pressed over Sparlo, Wine can leave Sparlo
# thinking Ctrl is still down once the menu took the focus, and the macro's Tabs turn its pages.
for edit in "${EDITS[@]}"; do e2e_driver settext "$SPARLO" "$edit" ""; done
e2e_driver activate "$SPARLO" --class TForm1 --then click-control "$SPARLO" "${EDITS[0]}"
e2e_driver activate "$TITLE" --then keys CONTROL+ALT+M
player_menu_choose 1 6
expect_filled "the sample macro on the Sparlo already open"
echo "7. The same item filled the Sparlo already open: $(sparlo_edits)"

# The menu once more, over Sparlo: its last item ends Tolvex.
e2e_driver activate "$SPARLO" --class TForm1 --then keys CONTROL+ALT+M
player_menu_choose 5 6
player_expect_clean_end "Tolvex ended from its menu"
e2e_driver close "$SPARLO" --class TForm1
e2e_driver wait-gone "$SPARLO" --class TForm1 || e2e_fail "Sparlo did not close"
echo "8. Its last item ended Tolvex (status 0, no key held, tray icon gone)"
echo "Screenshots: $E2E_OUT/1-recording.png $E2E_OUT/2-menu.png $E2E_OUT/3-replayed.png" \
    "$E2E_OUT/4-sample-macro.png"
