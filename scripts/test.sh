#!/usr/bin/env bash
# Every test: the formatting of the sources, native unit and script tests under the sanitizers,
# those that evaluate Lisp once more without form plans and once collecting at every new cell, a
# short run of each fuzz target, then the end-to-end tests of the Windows programs under Wine on
# a virtual display. Exit status 0 only when all pass.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" asan
bash "$root/scripts/build.sh" plain
bash "$root/scripts/build.sh" windows
bash "$root/scripts/build.sh" fuzz

status=0
echo "== formatting (.clang-format) =="
bash "$root/scripts/check-format.sh" || status=1
echo "== native unit and script tests (ASan + UBSan) =="
(cd "$root/build/asan" && ctest --output-on-failure -j "$(nproc)") || status=1
echo "== the same, evaluating every form as written (no form plans) =="
(cd "$root/build/plain" && ctest --output-on-failure -j "$(nproc)" -E '^script\.long_session$' \
  -R '^(lisp_test|builtins_.*|automation_test|script\..*)$') || status=1
# A value left without a root shows as a read of a freed, poisoned cell (lisp/CellHeap.h).
echo "== the same with plans, collecting at every new cell (TOLVEX_CELL_CHECK=1) =="
(cd "$root/build/asan" && TOLVEX_CELL_CHECK=1 ctest --output-on-failure -j "$(nproc)" -E '^script\.long_session$' \
  -R '^(lisp_test|builtins_.*|automation_test|script\..*)$') || status=1
echo "== fuzz targets, a short run from their seeds =="
bash "$root/scripts/fuzz.sh" --check 2000 || status=1
echo "== end-to-end tests under Wine =="
(cd "$root/build/windows" && bash "$root/tests/e2e/with-rig.sh" ctest --output-on-failure) || status=1
exit $status
