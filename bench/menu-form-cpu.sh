#!/usr/bin/env bash
# The processor time Tolvex.exe takes under Wine while an open menu, then an open form, waits
# for 10 s with nobody at it: the user and system clock ticks of the player's process over the
# wait, as a share of one core. Run by hand from a Windows build folder:
#
#   cd build/windows && bash ../../tests/e2e/harness.sh --name bench_menu_form_cpu \
#       --bin bin --out bench-out --limit 120 ../../bench/menu-form-cpu.sh
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/../tests/e2e/player/player-lib.sh"
source "$(dirname "$0")/cpu-lib.sh"

readonly SECONDS_MEASURED=10

player_script "$E2E_OUT/wait.l" '(setq *menu* (quote (("only"))))
(open-menu)
(open-form nil)'
player_start "-f=$(player_winpath "$E2E_OUT/wait.l")"
e2e_driver find "" --class "#32768" --timeout 10000 >/dev/null || e2e_fail "no menu dropped"
measure_player "open menu"
popup=$(e2e_driver find "" --class "#32768")
read -r left top right bottom < <(e2e_driver rect "hwnd:$popup")
e2e_driver click $(((left + right) / 2)) $(((top + bottom) / 2))
e2e_driver find tolvex --class TForm_SG --timeout 10000 >/dev/null || e2e_fail "no form"
measure_player "open form"
e2e_driver close tolvex
