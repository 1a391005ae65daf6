# Page Dummy3: entries with text count, empty ones do not; "更新" ends the program at ten.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/sparlo-lib.sh"

sparlo_start
sparlo_turn -1 '#108'
sparlo_screenshot page-dummy3
sparlo_press_expect '#206' "" "Error:入力してください"

# Tab order Button6, Memo1, Button7, Edit8: from Edit8 Tab wraps round to Button6, then goes on
# to Memo1, and Tab in the memo moves on (to Button7, which Space presses).
sparlo_click '#108'
e2e_driver keys TAB,TAB
e2e_driver type "m"
e2e_driver keys TAB,SPACE
_sparlo_find_box "Space on Button7" "" "Error:登録件数が足りません"
_sparlo_close_box "Space on Button7"
sparlo_expect_text "Memo1 typed into after two Tabs" '#401' m

expected_memo=m
for n in 1 2 3 4 5 6 7 8 9 10; do
    sparlo_type '#108' "entry$n" empty
    sparlo_press_expect '#206' "" "登録します"
    ((n > 1)) || sparlo_expect_text "Edit8 after an entry" '#108' ""
    expected_memo+=${expected_memo:+$'\r\n'}entry$n
    if ((n == 5)); then
        sparlo_press_expect '#206' "" "Error:入力してください"
    fi
    if ((n == 9)); then
        sparlo_press_expect '#207' "" "Error:登録件数が足りません"
    fi
done
sparlo_expect_text "Memo1" '#401' "$expected_memo"
sparlo_screenshot page-dummy3-filled
sparlo_press_expect_end '#207' "" "終了します"
