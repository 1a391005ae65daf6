# The form as laid out: window place and size, page captions in order, the page shown at start,
# every control's place, size and caption on its page, and the tab order within each page.
set -euo pipefail
source "$E2E_LIB"
source "$(dirname "$0")/sparlo-lib.sh"

sparlo_start
e2e_expect_eq "form rectangle" "208 71 560 448" "$(e2e_driver rect "$FORM")"
listing=$(e2e_utf8 "$(e2e_driver children "$FORM")")

# id -> "page left top width height visibility" relative to its page, and id -> text.
declare -A place text order
page=
while IFS= read -r line; do
    [[ $line =~ ^([A-Za-z0-9_]+):[0-9]+\ \#([0-9]+)\ (-?[0-9]+)\ (-?[0-9]+)\ (-?[0-9]+)\ (-?[0-9]+)\ (visible|hidden)\ ?(.*)$ ]] ||
        continue
    class=${BASH_REMATCH[1]} id=${BASH_REMATCH[2]}
    l=${BASH_REMATCH[3]} t=${BASH_REMATCH[4]} r=${BASH_REMATCH[5]} b=${BASH_REMATCH[6]}
    if [[ $class == TolvexTabSheet ]]; then
        page=$id sheet_l=$l sheet_t=$t
        order[pages]+="${BASH_REMATCH[8]}|"
        [[ ${BASH_REMATCH[7]} == visible ]] && order[shown]=${BASH_REMATCH[8]}
        continue
    fi
    [[ -n $page ]] || continue
    place[$id]="$page $((l - sheet_l)) $((t - sheet_t)) $((r - l)) $((b - t))"
    text[$id]=${BASH_REMATCH[8]%$'\r'}  # the grid's text goes on over several lines
    [[ $class == Static ]] || order[$page]+="$id "
done <<<"$listing"

e2e_expect_eq "page captions" "Dummy1|Dummy2-1|2-2|2-3|Dummy3|Dummy4|" "${order[pages]:-}"
e2e_expect_eq "page shown at start" "Dummy4" "${order[shown]:-}"

# page id, control id, left, top, width, height ("-": a label sizes itself), caption.
while IFS='|' read -r pg id l t w h caption; do
    [[ -n ${place[$id]:-} ]] || e2e_fail "control #$id not found"
    read -r actual_page al at aw ah <<<"${place[$id]}"
    [[ $w == - ]] && w=$aw h=$ah
    e2e_expect_eq "#$id place and size" "$pg $l $t $w $h" "$actual_page $al $at $aw $ah"
    e2e_expect_eq "#$id caption" "$caption" "${text[$id]}"
done <<'TABLE'
1001|601|8|8|-|-|【入力項目】
1001|602|16|24|-|-|・そのたびに違うデータを入力するところ
1001|102|24|40|217|20|
1001|103|24|64|217|20|
1001|101|24|88|217|20|
1001|603|16|120|-|-|・必ず「123456」と入力するところ
1001|104|24|136|121|20|
1001|604|8|168|-|-|【オプション指定】
1001|301|24|184|185|17|必ずチェックする項目
1001|302|24|200|177|17|チェックしない項目
1001|605|8|232|-|-|【選択項目】
1001|312|24|248|161|17|殆ど使わないデフォルト値
1001|311|24|264|113|17|こっちを使いたい
1001|202|200|250|49|25|設定
1001|201|58|287|145|25|最後に押す「実行」ボタン
1002|606|14|16|-|-|【何か入力してください】
1002|105|24|34|203|20|
1002|203|100|72|75|25|実行
1003|607|14|16|-|-|【同じ文字を入力してください】
1003|106|24|34|203|20|
1003|204|98|72|75|25|実行
1004|608|14|16|-|-|【同じ文字を入力してください】
1004|107|24|34|203|20|
1004|205|98|72|75|25|実行
1005|206|172|12|75|25|登録
1005|401|10|86|257|163|
1005|207|100|268|75|25|更新
1005|108|26|18|121|20|
1006|609|4|12|-|-|1
1006|610|160|12|-|-|2
1006|611|4|36|-|-|3
1006|612|160|36|-|-|4
1006|613|4|60|-|-|5
1006|109|16|8|121|20|
1006|110|172|8|121|20|
1006|111|16|32|121|20|
1006|112|172|32|121|20|
1006|113|16|56|121|20|
1006|208|232|60|75|25|登録
1006|209|232|284|75|25|更新
1006|501|0|92|329|185|1	2	3	4	5
TABLE

# The dialog manager tabs through a page's controls in window order.
e2e_expect_eq "Dummy1 tab order" "102 103 101 104 301 302 312 311 202 201 " "${order[1001]:-}"
e2e_expect_eq "Dummy2-1 tab order" "105 203 " "${order[1002]:-}"
e2e_expect_eq "2-2 tab order" "106 204 " "${order[1003]:-}"
e2e_expect_eq "2-3 tab order" "107 205 " "${order[1004]:-}"
e2e_expect_eq "Dummy3 tab order" "206 401 207 108 " "${order[1005]:-}"
e2e_expect_eq "Dummy4 tab order" "109 111 113 110 112 208 209 501 " "${order[1006]:-}"

e2e_driver close "$FORM"
e2e_driver wait-gone "$FORM" --timeout 5000
