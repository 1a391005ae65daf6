#!/usr/bin/env bash
# Times 20,000 `key` calls through the dry-run desktop with the trace written to a file and to
# /dev/null; the file should cost little more (a ratio near 1), as the trace is written in pieces.
#   bench/trace.sh            VESK=/path/to/vesk (default: build/native/bin/vesk), RUNS=10
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
RUNS=${RUNS:-10}
source "$root/bench/vesk-lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script=$work/keys.lisp
echo '(dotimes (i 20000) (key "a"))' >"$script"

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 1 --runs "$RUNS" \
    -n file "$VESK --dry-run --trace $work/trace.txt $script" \
    -n null "$VESK --dry-run --trace /dev/null $script"
  exit 0
fi

# Without hyperfine: the median wall time of RUNS runs of each, taken in turn.
wall() {
  local start end
  start=$(date +%s%N)
  "$VESK" --dry-run --trace "$1" "$script"
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
"$VESK" --dry-run --trace /dev/null "$script"
for ((run = 0; run < RUNS; run++)); do
  wall "$work/trace.txt" >>"$work/file.us"
  wall /dev/null >>"$work/null.us"
done
file=$(median <"$work/file.us")
null=$(median <"$work/null.us")
awk -v f="$file" -v n="$null" 'BEGIN {
  printf "trace to a file   %8.1f ms (median of runs)\n", f / 1000
  printf "trace to /dev/null %7.1f ms\n", n / 1000
  printf "file / null        %7.2f\n", f / n }'
