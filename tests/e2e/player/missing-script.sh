# A start-up script named by -F= that is not there: the error box names it, and the player then
# idles, usable, until the break key ends it.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/player-lib.sh"

missing=$(player_winpath "$E2E_OUT/nosuch.l")
player_start "-F=$missing"
player_expect_box "missing script" "$TITLE" "起動スクリプトを読めません：$missing."
player_close_box
e2e_driver find "$TITLE" --class TForm_SG >/dev/null || e2e_fail "the player is not idle after the box"
player_end_by_escape "Escape after the box"
