#!/usr/bin/env bash
# The file and directory built-ins of vesk.exe on Windows itself: the same Windows semantics the
# native build emulates (copy-file overwrites, move-file refuses an existing target,
# create-directory and delete-directory fail on existing, missing-parent and non-empty folders,
# file-exist-p is false for a folder), on names with 表 (second byte 0x5C) and ソ.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../e2e-lib.sh
source "$E2E_LIB"

work=$E2E_OUT/work
rm -rf "$work" && mkdir -p "$work" && cd "$work"
printf 'alpha' >a.txt

# One result per line of the list, in order.
printf '%s\r\n' '(list' \
    '(create-directory "表") (create-directory "表") (create-directory "no\\x")' \
    '(directory-exist-p "表") (directory-exist-p "表\\") (file-exist-p "表") (directory-exist-p "a.txt")' \
    '(copy-file "a.txt" "表\\b.txt") (copy-file "a.txt" "表\\b.txt") (copy-file "none" "x")' \
    '(file-exist-p "表\\b.txt") (file-exist-p "表\\*.TXT") (file-exist-p "表\\b.txt\\")' \
    '(move-file "表\\b.txt" "a.txt") (move-file "表\\b.txt" "ソ.txt") (move-file "none" "y")' \
    '(create-directory "表\\ソ") (delete-directory "表") (delete-directory "表\\ソ") (delete-directory "表")' \
    '(delete-file "ソ.txt") (delete-file "ソ.txt") (delete-file "表")' \
    '(directory-namestring "C:\\表\\b.txt") (file-namestring "C:\\表") (file-namestring (get-currentdir)))' |
    iconv -f UTF-8 -t CP932 >ops.l

out=$(e2e_run 60 vesk.exe --print ops.l) || e2e_fail "vesk.exe ops.l failed: $out"
expected='(t nil nil t t nil nil t t nil t t nil nil t nil t nil t t t nil nil "C:\表\" "表" "" )'
actual=$(printf '%s' "$out" | iconv -f CP932 -t UTF-8 | tr -d '\r\n' | sed 's/ *$//')
e2e_expect_eq "results" "$expected" "$actual"
e2e_expect_eq "a.txt untouched by the refused move" "alpha" "$(cat a.txt)"
# Wine keeps the names in UTF-8 on the Unix side.
[[ ! -e ソ.txt && ! -e 表 ]] || e2e_fail "deleted entries are still there: $(ls)"
