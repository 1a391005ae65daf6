# A long session: the start-up script's menu replays a 400-line recording 50 times, each pick
# loading it again (its cells reclaimed as the session goes on), then tells how many replays
# ran. The driver picks the menu's item whenever it drops; no error box comes between.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

recording=$(for ((line = 1; line <= 400; line++)); do
    if ((line % 2)); then echo "(sleep 1)"; else echo "(setq steps (+ steps 1))"; fi
done)
player_script "$APP/recording.l" "$recording
(setq replays (+ replays 1))"
player_script "$APP/Tolvex.l" '(setq replays 0)
(setq steps 0)
(setq *menu* (list (list "recording" (quote load) (concat (get-exedir) "recording.l"))))
(while (< replays 50)
  (eval (cdr (nth (open-menu) *menu*))))
(message (concat "replays " (integer-to-string replays) " steps " (integer-to-string steps)) "ok")
(halt)'
e2e_driver click 300 200
player_start

for ((pick = 1; pick <= 50; pick++)); do
    echo "pick $pick"
    player_menu_choose 0 1
done

# A box of the script (its caption the interpreter's banner), not an error box.
player_expect_box "after 50 replays" "Vesk Lisp V0.60" "replays 50 steps 10000"
e2e_screenshot replays-done
player_close_box
player_expect_clean_end "the script's end"
