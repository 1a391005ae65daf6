#!/usr/bin/env bash
# The getting-started example, as the manual writes it: its code block goes into the unzipped
# Tolvex.l before the last (show-menu), with Wine's Notepad title put in as the manual says; with
# Notepad open, choosing "あいさつ" types "Hello" (capital H through Shift) and a line end, then
# pastes "こんにちは". The menu shows at start-up, then by the sample's Ctrl+Alt+M. The rounds (4,
# or E2E_ROUNDS) print "n/N rounds"; every one must arrive.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../e2e-lib.sh
source "$E2E_LIB"
# shellcheck source-path=SCRIPTDIR source=dist-lib.sh
source "$(dirname "$0")/dist-lib.sh"
# shellcheck source-path=SCRIPTDIR source=../player/player-lib.sh
source "$(dirname "$0")/../player/player-lib.sh"

readonly ROUNDS=${E2E_ROUNDS:-4}
readonly NOTEPAD="(無題) - メモ帳"  # Wine's title; Windows names it "無題 - メモ帳"
readonly MANUAL="$(dirname "$0")/../../../docs/GettingStarted.md"

dist_install
APP=$DIST_HOME
# The manual's step 7 code block, with Wine's title, before the sample's last form.
example=$(sed -n '/^## 7\./,/^## 8\./p' "$MANUAL" | sed -n '/^```lisp$/,/^```$/p' | sed '1d;$d')
[[ $example == *"(defun greet"* ]] || e2e_fail "no example in the manual's step 7"
example=${example//"無題 - メモ帳"/$NOTEPAD}
sample=$(iconv -f CP932 -t UTF-8 "$DIST_HOME/Tolvex.l" | tr -d '\r')
before=${sample%$'\n(show-menu)'*}
[[ $before != "$sample" ]] || e2e_fail "the sample has no last (show-menu)"
player_script "$DIST_HOME/Tolvex.l" "$before
$example
(show-menu)${sample##*$'\n(show-menu)'}"

e2e_wine notepad.exe >"$E2E_OUT/notepad.log" 2>&1 &
notepad_pid=$!
e2e_driver find "$NOTEPAD" --timeout 20000 >/dev/null || e2e_fail "Notepad did not open"
player_start

expected=$(e2e_sjis $'Hello\r\nこんにちは')
arrived=0
for ((round = 1; round <= ROUNDS; round++)); do
    e2e_driver settext "$NOTEPAD" Edit:1 ""
    # Over the player's window: pressed over Notepad, Wine can leave Notepad thinking Ctrl is
    # still down once the menu took the focus, and "Hello" would arrive as Ctrl keys.
    ((round == 1)) || e2e_driver activate "$TITLE" --then keys CONTROL+ALT+M
    player_menu_choose 5 6
    if e2e_driver wait-text "$NOTEPAD" Edit:1 "$(e2e_utf8 "$expected")" --timeout 10000 >/dev/null 2>&1; then
        arrived=$((arrived + 1))
    else
        echo "round $round: Notepad reads \"$(e2e_text "$NOTEPAD" Edit:1)\""
    fi
done
echo "the getting-started example: $arrived/$ROUNDS rounds"
e2e_screenshot greeted
e2e_driver activate "$TITLE" --then keys CONTROL+ALT+M
player_menu_choose 4 6
player_expect_clean_end "Tolvex ended from its menu"
kill "$notepad_pid" 2>/dev/null || true
wait "$notepad_pid" 2>/dev/null || true
((arrived == ROUNDS)) || e2e_fail "the getting-started example arrived in $arrived/$ROUNDS rounds"
