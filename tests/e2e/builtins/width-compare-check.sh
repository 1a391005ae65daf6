#!/usr/bin/env bash
# zenkaku-to-hankaku / hankaku-to-zenkaku and strings-find's comparison against the platform's
# LCMapStringA and CompareStringA in code page 932; the differences found are kept in
# $E2E_OUT/differences.txt.
set -euo pipefail
# shellcheck source=../e2e-lib.sh
source "$E2E_LIB"

status=0
e2e_run 300 width_compare_check.exe >"$E2E_OUT/differences.txt" || status=$?
tail -n 1 "$E2E_OUT/differences.txt"
grep '^DIFFERS' "$E2E_OUT/differences.txt" | head -n 50 || true
((status == 0)) || e2e_fail "width_compare_check.exe found $status unexpected differences"
