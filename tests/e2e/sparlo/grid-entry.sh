# Page Dummy4, the one shown at start: "登録" copies the five edits into the grid's last row
# and adds a row; "更新" ends the program.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/sparlo-lib.sh"

sparlo_start
sparlo_expect_visible '#109'
sparlo_screenshot page-dummy4
sparlo_expect_text "grid at start" '#501' $'1\t2\t3\t4\t5\r\n\t\t\t\t\r\n'

# The first edit has the focus; Tab goes down the left column, then down the right one.
for value in a1 a3 a5 a2 a4; do
    e2e_driver type "$value"
    e2e_driver keys TAB
done
for n in 9 10 11 12 13; do sparlo_expect_text "Edit$n" "#1$(printf %02d "$n")" "a$((n - 8))"; done

sparlo_click '#208'
sparlo_expect_text "grid after one entry" '#501' \
    $'1\t2\t3\t4\t5\r\na1\ta2\ta3\ta4\ta5\r\n\t\t\t\t\r\n'

for n in 9 10 11 12 13; do sparlo_type "#1$(printf %02d "$n")" ""; done
sparlo_click '#208'
sparlo_type '#112' zz
sparlo_click '#208'
sparlo_expect_text "grid after three entries" '#501' \
    $'1\t2\t3\t4\t5\r\na1\ta2\ta3\ta4\ta5\r\n\t\t\t\t\r\n\t\t\tzz\t\r\n\t\t\t\t\r\n'
sparlo_screenshot page-dummy4-filled

sparlo_press_expect_end '#209' "" "終了します"
