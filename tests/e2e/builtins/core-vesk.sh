#!/usr/bin/env bash
# The core built-ins in vesk.exe under Wine: width conversion and strings-find, and the
# string-list store files on Windows (rewriting an existing file, appending, a Shift-JIS file
# name, the platform's error texts).
set -euo pipefail
# shellcheck source=../e2e-lib.sh
source "$E2E_LIB"

# The text in UTF-8 without line ends and trailing blanks.
shown() {
    local text
    text=$(e2e_utf8 "$(tr -d '\r\n' <"$1")")
    printf '%s' "${text%"${text##*[! ]}"}"
}

# vesk SCRIPT(UTF-8): runs it as a file in $E2E_OUT; its printed value in $printed, its error
# report in $report (both UTF-8, trailing blanks dropped), its exit status in $status.
vesk() {
    e2e_sjis "$1" >script.l
    status=0
    e2e_run 60 vesk.exe --dry-run --trace trace.txt --print script.l >out.bin 2>err.bin || status=$?
    printed=$(shown out.bin)
    report=$(shown err.bin)
}

expect_value() {
    vesk "$1"
    ((status == 0)) || e2e_fail "$1: ended with status $status: $report"
    e2e_expect_eq "$1" "$2" "$printed"
}

expect_error() {
    vesk "$1"
    ((status == 1)) || e2e_fail "$1: status $status, expected the error $2"
    e2e_expect_eq "$1" "$2" "$report"
}

expect_value '(list (zenkaku-to-hankaku "ＡガＢ　ヴ") (hankaku-to-zenkaku "ｱｶﾞﾊﾟ1"))' \
    '("AｶﾞB ｳﾞ" "アガパ１" )'
expect_value '(strings-add "ａｂ" 0) (strings-add "AB" 0) (strings-find "ＡＢ" 0)' '1'
expect_value '(strings-add "x" 0) (strings-find "X" 0)' '1'

# Rewriting an existing file replaces it (Windows does not rename over a file); appending
# adds in place; the file reads back line for line.
printf 'old\r\n' >表.txt
expect_value '(strings-add "あ" 0) (strings-add "b" 0) (strings-save "表.txt" 0)
(strings-save "表.txt" 0 "A") (strings-load "表.txt" 1)' '4'
e2e_expect_eq "表.txt" "$(printf '\x82\xa0\r\nb\r\n\x82\xa0\r\nb\r\n' | od -An -tx1)" "$(od -An -tx1 <表.txt)"

# A link is written through: it stays a link and the file it leads to gets the lines.
printf 'old\r\n' >real.txt
ln -s real.txt link.txt
expect_value '(strings-add "new" 0) (strings-save "link.txt" 0)' 't'
[[ -L link.txt ]] || e2e_fail "strings-save replaced the link link.txt by a file"
e2e_expect_eq "real.txt" "$(printf 'new\r\n' | od -An -tx1)" "$(od -An -tx1 <real.txt)"

# A read-only file is neither rewritten, appended to, copied onto nor deleted.
printf 'kept\r\n' >ro.txt
chmod 444 ro.txt
expect_error '(strings-add "x" 0) (strings-save "ro.txt" 0)' 'ﾌｧｲﾙへのｱｸｾｽが拒否されました'
expect_error '(strings-add "x" 0) (strings-save "ro.txt" 0 "a")' 'ﾌｧｲﾙへのｱｸｾｽが拒否されました'
expect_value '(list (copy-file "real.txt" "ro.txt") (delete-file "ro.txt"))' '(nil nil )'
e2e_expect_eq "ro.txt" "$(printf 'kept\r\n' | od -An -tx1)" "$(od -An -tx1 <ro.txt)"
expect_value '(copy-file "real.txt" "copy.txt")' 't'
e2e_expect_eq "copy.txt" "$(od -An -tx1 <real.txt)" "$(od -An -tx1 <copy.txt)"

leftovers=(./~*.tmp)
[[ ! -e ${leftovers[0]} ]] || e2e_fail "temporary files were left: ${leftovers[*]}"

expect_error '(strings-add "x" 0) (strings-save "none.txt" 0 "a")' 'ﾌｧｲﾙが見つかりません'
[[ ! -e none.txt ]] || e2e_fail "appending created none.txt"
expect_error '(strings-save "nodir\\x.txt" 0)' '不正なﾌｧｲﾙ名です'
mkdir -p folder
expect_error '(strings-save "folder" 0)' 'ﾌｧｲﾙへのｱｸｾｽが拒否されました'
[[ -d folder ]] || e2e_fail "saving onto a folder removed the folder"
expect_value '(strings-load "missing.txt" 0)' 'nil'
