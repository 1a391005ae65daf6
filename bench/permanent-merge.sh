#!/usr/bin/env bash
# Times open-form with a permanent file of 80,000 different lines: its merge into the history
# should take time in proportion to the lines (well under a second), not to their square.
#   bench/permanent-merge.sh      VESK=/path/to/vesk (default: build/native/bin/vesk)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/vesk-lib.sh"
need_gnu_time
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seq 1 80000 | sed 's/$/\tx\r/' >"$work/permanent.txt"
/usr/bin/time -f 'open-form, 80,000-line permanent file: %e s' "$VESK" --dry-run --trace /dev/null \
  -e "(setq *form-permanentfile* \"$work/permanent.txt\") (open-form t)" >/dev/null
