#!/usr/bin/env bash
# Fails when a C++ source file of the repository breaks the committed .clang-format; with --fix
# formats them in place instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

format=clang-format-14
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ ${1:-} == --fix ]]; then
    "$format" -i "${files[@]}"
    exit 0
fi
if ! "$format" --dry-run --Werror "${files[@]}" 2>/dev/null; then
    "$format" --dry-run "${files[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' |
        sort -u | sed 's/^/not formatted: /' >&2
    echo "check-format.sh: run bash scripts/check-format.sh --fix" >&2
    exit 1
fi
