# The evaluator's abort question in a start-up script that computes without waiting: a short
# press of the break key asks it; No lets the script run on, Yes ends the evaluation with the
# user-abort report and leaves the player idle.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

readonly QUESTION=$'アボートキーが押されました。処理を中止しますか？\rはい→中止 / いいえ→続行'
readonly BANNER="Vesk Lisp V0.60"
readonly IDYES=6 IDNO=7  # the box's button identifiers

# Starts the player on the script and presses the break key until the question shows. The press
# must outlast one refresh of Wine's key state (50 ms); a key still down when the question's box
# lets the break timer run ends the player instead, as that timer always does: the player is then
# started again. Without a window manager a new player may not get the keyboard: it is activated.
start_and_ask() {
    local what=$1 attempt
    player_start
    for attempt in 1 2 3 4 5; do
        e2e_driver activate "$TITLE" >/dev/null || true
        e2e_driver keys ESCAPE --hold 60
        # The question counts once the key is up again with the player still running.
        e2e_driver find "$BANNER" --class "#32770" --timeout 3000 >/dev/null &&
            e2e_driver held --until none --timeout 3000 >/dev/null &&
            kill -0 "$PLAYER_PID" 2>/dev/null &&
            e2e_driver find "$BANNER" --class "#32770" --timeout 500 >/dev/null && break
        if ! kill -0 "$PLAYER_PID" 2>/dev/null; then
            player_expect_clean_end "$what: the break timer, attempt $attempt"
            player_start
        fi
    done
    player_expect_box "$what: question" "$BANNER" "$QUESTION"
}

# Without a window manager, a closed box that took the foreground leaves no window active, and
# Wine then drops key presses before they reach any key state: the idle player is activated.
end_by_escape_when_idle() {
    e2e_driver activate "$TITLE"
    player_end_by_escape "$1"
}

answer() {
    e2e_driver click-control "hwnd:$BOX" "#$1"
    e2e_driver wait-gone "hwnd:$BOX" --timeout 5000 || e2e_fail "the question is still open"
}

# Waits for the box titled CAPTION that a step of WHAT shows; false when the player has ended
# instead, cleanly: under Wine the break timer may still see the key down when a later box of
# the player takes the focus, and ends it as that timer always does.
box_or_timer_end() {
    local what=$1 caption=$2
    e2e_driver find "$caption" --class "#32770" --timeout 10000 >/dev/null && return 0
    kill -0 "$PLAYER_PID" 2>/dev/null && e2e_fail "$what: no message box titled \"$caption\""
    player_expect_clean_end "$what: the break timer"
    return 1
}

# Runs a scenario again, up to three times, while the break timer ends its player midway.
run_scenario() {
    local what=$1 try
    for try in 1 2 3; do
        "$what" && return 0
        echo "e2e $E2E_NAME: $what: the break timer ended the player (try $try)" >&2
    done
    e2e_fail "$what: the break timer ended the player in every try"
}

# No: the loop goes on and ends when the file appears.
readonly GO=$E2E_OUT/go
no_goes_on() {
    rm -f "$GO"
    player_script "$APP/Tolvex.l" "(while (not (file-exist-p \"$(player_winpath "$GO")\")) (setq i 1))
(message \"continued\")"
    start_and_ask No
    answer $IDNO
    e2e_driver find "$BANNER" --class "#32770" --timeout 1000 >/dev/null &&
        e2e_fail "No: a box is still open"
    touch "$GO"
    box_or_timer_end "No: the script's box" "$BANNER" || return 1
    player_expect_box "No: the script's box" "$BANNER" "continued"
    answer $IDYES
    end_by_escape_when_idle "Escape after No"
}
run_scenario no_goes_on

# Yes: the report, then the idle player; the rest of the script does not run.
yes_aborts() {
    player_script "$APP/Tolvex.l" '(while t (setq i 1))
(message "not reached")'
    start_and_ask Yes
    answer $IDYES
    box_or_timer_end "Yes: report" "$TITLE" || return 1
    player_expect_box "Yes: report" "$TITLE" "ユーザーアボート."
    player_close_box
    e2e_driver find "$BANNER" --class "#32770" --timeout 1000 >/dev/null &&
        e2e_fail "Yes: the rest of the script ran"
    e2e_driver find "$TITLE" --class TForm_SG >/dev/null || e2e_fail "Yes: the player did not stay"
    end_by_escape_when_idle "Escape after Yes"
}
run_scenario yes_aborts
