# Pages Dummy2-1, 2-2 and 2-3: the same text on three pages; the last "実行" ends the program.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/sparlo-lib.sh"

readonly SAME="Error:2-1、2-2、2-3には同じ文字を入力してください"

sparlo_start
sparlo_turn 2 '#105'
sparlo_screenshot page-dummy2-1
sparlo_press_expect '#203' "" "Error:入力してください"

# With Edit5 empty the later pages answer the error even when their own edit is empty too.
sparlo_turn 1 '#106'
sparlo_screenshot page-2-2
sparlo_press_expect '#204' "" "$SAME"
sparlo_turn 1 '#107'
sparlo_screenshot page-2-3
sparlo_press_expect '#205' "" "$SAME"

sparlo_turn -2 '#105'
sparlo_type '#105' xyz
sparlo_press_expect '#203' "" "ＯＫ:次に進んでください"

sparlo_turn 1 '#106'
sparlo_type '#106' xy
sparlo_press_expect '#204' "" "$SAME"
sparlo_type '#106' xyz
sparlo_press_expect '#204' "" "ＯＫ:次に進んでください"

# Japanese text cannot be typed by key strokes; it goes in as the edits' text.
sparlo_turn -1 '#105'
e2e_driver settext "$FORM" '#105' "日本語"
sparlo_turn 1 '#106'
e2e_driver settext "$FORM" '#106' "日本語"
sparlo_press_expect '#204' "" "ＯＫ:次に進んでください"

sparlo_turn 1 '#107'
sparlo_type '#107' XYZ
sparlo_press_expect '#205' "" "$SAME"
e2e_driver settext "$FORM" '#107' "日本語"
sparlo_press_expect_end '#205' "" "ＯＫ:終了します"
