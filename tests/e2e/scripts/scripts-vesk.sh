#!/usr/bin/env bash
# Every case of tests/scripts, run through vesk.exe under Wine by the same run-case.sh that runs
# them through the native vesk: the same expected stdout, stderr and exit status, byte for byte.
set -euo pipefail
# shellcheck source=../e2e-lib.sh
source "$E2E_LIB"
cases=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)

# run-case.sh starts its program directly; this one starts vesk.exe under Wine with the code page
# 932 locale, and bounds the run as e2e_run does.
runner=$E2E_OUT/vesk-under-wine
cat >"$runner" <<RUNNER
#!/usr/bin/env bash
exec timeout -k 3 60 env LANG=$E2E_WINE_LOCALE LC_ALL=$E2E_WINE_LOCALE wine "$E2E_BIN/vesk.exe" "\$@"
RUNNER
chmod +x "$runner"

failed=()
for expected in "$cases"/*.expected; do
    name=$(basename "$expected" .expected)
    if ! bash "$cases/run-case.sh" "$runner" "$cases" "$name" >"$E2E_OUT/$name.log" 2>&1; then
        echo "== $name" >&2
        cat "$E2E_OUT/$name.log" >&2
        failed+=("$name")
    fi
done
((${#failed[@]} == 0)) || e2e_fail "vesk.exe differs from the expected results in: ${failed[*]}"
