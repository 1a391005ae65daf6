# A program ends as soon as its window has gone: the player by each way of ending (a script's
# halt, the break key, the console's e&Xit), the recorder and the practice target closed; a
# second start meanwhile would give two players. The process must be gone within 2 s of the
# window (Wine waits that long for a window manager to confirm a window hidden, where there is
# none).
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

readonly EXIT_BOUND=2
gone() { ! kill -0 "$1" 2>/dev/null || { echo "the process still runs"; return 1; }; }
# After the window titled TITLE has gone, the process PID follows within the bound.
expect_prompt_exit() {
    local what=$1 title=${2:-$TITLE} pid=${3:-$PLAYER_PID} started ended
    e2e_driver wait-gone "$title" --timeout 10000 || e2e_fail "$what: the window stayed"
    started=$(date +%s%N)
    e2e_wait_until "$EXIT_BOUND" "$what: the process lived on after its window had gone" gone "$pid"
    ended=$(date +%s%N)
    echo "$what: process gone $(((ended - started) / 1000000)) ms after its window"
    wait "$pid" || true
}

go=$E2E_OUT/go.mark
player_script "$E2E_OUT/halt.l" "(while (not (file-exist-p \"$(player_winpath "$go")\")) (sleep 50))
(halt)"
player_start "-f=$(player_winpath "$E2E_OUT/halt.l")"
touch "$go"
expect_prompt_exit "halt"

player_script "$E2E_OUT/idle.l" "(setq a 1)"
# Wine lets go of a synthesized key when one of its windows takes the focus (the player's, just
# after it appeared): the key is pressed again until the window has gone.
player_start "-f=$(player_winpath "$E2E_OUT/idle.l")"
for _ in 1 2 3; do
    e2e_driver key-down ESCAPE
    e2e_driver wait-gone "$TITLE" --timeout 5000 && break
    e2e_driver key-up ESCAPE
done
expect_prompt_exit "the break key"
e2e_driver key-up ESCAPE

player_start /lisp
e2e_driver find "$CONSOLE" --class TForm_Lisp --timeout 10000 >/dev/null || e2e_fail "no console"
e2e_driver activate "$CONSOLE" --then keys ALT+F --then keys X
expect_prompt_exit "e&Xit"

mkdir -p "$E2E_OUT/penrik"
cp "$E2E_BIN/Penrik.exe" "$E2E_OUT/penrik/"
e2e_start "$E2E_OUT/penrik/Penrik.exe"
e2e_driver find "Penrik V0.21b" --class TForm1 --timeout 15000 >/dev/null || e2e_fail "no recorder"
e2e_driver close "Penrik V0.21b"
expect_prompt_exit "the recorder closed" "Penrik V0.21b" "$E2E_PID"

e2e_start Sparlo.exe
e2e_driver find Dummy --class TForm1 --timeout 15000 >/dev/null || e2e_fail "no practice target"
e2e_driver close Dummy
expect_prompt_exit "the practice target closed" Dummy "$E2E_PID"
