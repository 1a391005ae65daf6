#!/usr/bin/env bash
# vesk.exe on Windows refuses to read a device (NUL; the console CON too, where there is one) as a
# script, an include or a string list: at once, with the report naming the reader, instead of
# reading what never ends; copy-file copies nothing from a device.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../e2e-lib.sh
source "$E2E_LIB"

work=$E2E_OUT/work
rm -rf "$work" && mkdir -p "$work" && cd "$work"

# The report vesk.exe gives for script text, in UTF-8 with line ends dropped.
report_of() {
    local out
    out=$(e2e_run 60 vesk.exe -e "$1" 2>&1) && e2e_fail "vesk.exe -e '$1' did not fail: $out"
    printf '%s' "$out" | iconv -f CP932 -t UTF-8 | tr -d '\r\n'
}

not_regular='通常のファイルではありません'
for device in NUL; do
    e2e_expect_eq "load $device" "line  1：( load ) $not_regular：$device" \
        "$(report_of "(load \"$device\")")"
    e2e_expect_eq "strings-load $device" "line  1：( strings-load ) $not_regular：$device" \
        "$(report_of "(strings-load \"$device\" 0)")"
    e2e_expect_eq "include $device" "line 1：$not_regular：$device" \
        "$(report_of "(load-string \"{\$I $device}\")")"
done
out=$(e2e_run 60 vesk.exe -e '(copy-file "NUL" "copy.txt")') || e2e_fail "copy-file: $out"
e2e_expect_eq "copy-file from NUL" "nil" "$(printf '%s' "$out" | tr -d '\r\n' | sed 's/ *$//')"
[[ ! -e copy.txt ]] || e2e_fail "copy-file from NUL made copy.txt"
