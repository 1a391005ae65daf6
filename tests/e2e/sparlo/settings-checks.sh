# Page Dummy1: every check of "設定" in its order, filled by clicks and key strokes at the
# controls, then "最後に押す「実行」ボタン" ends the program.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/sparlo-lib.sh"

sparlo_start
# The first tab, clicked where it sits: just inside the page control's top-left corner.
read -r left top _ _ < <(e2e_driver rect "$FORM" "$PAGES")
e2e_driver click $((left + 20)) $((top + 10))
sparlo_expect_visible '#102'
sparlo_screenshot page-dummy1

sparlo_press_expect '#201' "" "Error:設定が終了していません"
sparlo_press_expect '#202' Dummy1 "Error:最初の３つの欄が入力されていません"

# Tab order: Edit2, Edit3, Edit1, Edit4.
sparlo_click '#102'
e2e_driver type "abc"
e2e_driver keys TAB
e2e_driver type "def"
sparlo_expect_text "Edit2" '#102' abc
sparlo_expect_text "Edit3 after Tab" '#103' def
sparlo_press_expect '#202' Dummy1 "Error:最初の３つの欄が入力されていません"
sparlo_click '#103'
e2e_driver keys TAB
e2e_driver type "ghi"
e2e_driver keys TAB
e2e_driver type "123456 "
sparlo_expect_text "Edit1 after Tab" '#101' ghi
sparlo_expect_text "Edit4 after Tab" '#104' "123456 "

sparlo_press_expect '#202' Dummy1 "Error:４つめの欄が「123456」ではありません"
sparlo_type '#104' 12345
sparlo_press_expect '#202' Dummy1 "Error:４つめの欄が「123456」ではありません"
sparlo_type '#104' 123456
sparlo_press_expect '#202' Dummy1 "Error:チェックボックスがチェックされていません"
sparlo_click '#301'
sparlo_click '#302'
sparlo_press_expect '#202' Dummy1 "Error:不要なチェックボックスがチェックされています"
sparlo_click '#302'
sparlo_press_expect '#202' Dummy1 "Error:ラジオボタンの選択が誤っています"
sparlo_click '#311'
sparlo_press_expect '#202' "不要なポップアップ" "設定ＯＫ"
sparlo_screenshot page-dummy1-filled

# SettingsDone stays: spoiling a field afterwards does not matter to the last button.
sparlo_type '#102' ""
sparlo_press_expect_end '#201' "" "実行終了"
