#!/usr/bin/env bash
# Our INI files against the platform's: ini_check.exe compares the library with
# GetPrivateProfileStringA / WritePrivateProfileStringA case by case; then vesk.exe's
# read-inifile and write-inifile work on a relative name (taken in the current directory, where
# the platform finds it as ".\name") and the platform reads back what they wrote.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../e2e-lib.sh
source "$E2E_LIB"

work=$E2E_OUT/work
rm -rf "$work" && mkdir -p "$work" && cd "$work"

status=0
e2e_run 60 ini_check.exe >check.log 2>&1 || status=$?
((status == 0)) || e2e_fail "the INI library differs from the platform:
$(iconv -f CP932 -t UTF-8 check.log 2>/dev/null || cat check.log)"

# Scripts and INI files are Shift-JIS with CR LF line ends.
sjis_file() { printf '%s' "$2" | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 >"$1"; }

sjis_file t.ini '[Lisp]
left=10'
sjis_file t.l '(write-inifile "t.ini" "Lisp" "top" "表示")
(write-inifile "t.ini" "新しい" "key")
(write-inifile "t.ini" "lisp" "LEFT" "20")
(read-inifile "t.ini" "LISP" "left")'
out=$(e2e_run 60 vesk.exe --print t.l) || e2e_fail "vesk.exe t.l failed: $out"
e2e_expect_eq "read-inifile after write-inifile" '"20" ' "$(printf '%s' "$out" | tr -d '\r\n')"
e2e_expect_eq "platform read of a written value" "$(e2e_sjis "表示")" \
    "$(e2e_run 30 ini_check.exe read t.ini Lisp top)"
e2e_expect_eq "platform read of the rewritten value" "20" "$(e2e_run 30 ini_check.exe read t.ini Lisp left)"

# What the platform writes, ours reads.
e2e_run 30 ini_check.exe write t.ini Other k "platform value"
sjis_file r.l '(read-inifile "t.ini" "other" "K")'
e2e_expect_eq "read-inifile of a platform write" '"platform value" ' \
    "$(e2e_run 60 vesk.exe --print r.l | tr -d '\r\n')"

# A missing file is an error, and write-inifile creates nothing.
status=0
err=$(e2e_run 60 vesk.exe --utf8 -e '(write-inifile "none.ini" "a" "b" "c")' 2>&1) || status=$?
((status == 1)) || e2e_fail "write-inifile to a missing file ended with status $status: $err"
e2e_expect_eq "missing-file report" "line  1：( write-inifile ) 指定したファイルがありません：none.ini" \
    "$(printf '%s' "$err" | tr -d '\r' | tail -n1)"
[[ ! -e none.ini ]] || e2e_fail "write-inifile created none.ini"

# Where the files' bytes differ (Wine rewrites whole files), show it in the test's output.
grep -A2 '^note' check.log | iconv -f CP932 -t UTF-8 2>/dev/null || true
