#!/usr/bin/env bash
# Times bench/regex-loop.lisp (one fixed pattern matched 200,000 times) with each vesk given,
# RUNS runs each (default 5), and prints the median wall seconds. For a before/after
# comparison, build another commit's vesk elsewhere and name both:
#   git archive COMMIT | tar -x -C /tmp/before && (cd /tmp/before && scripts/build.sh native)
#   bench/regex-loop.sh /tmp/before/build/native/bin/vesk build/native/bin/vesk
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
RUNS=${RUNS:-5}
source "$root/bench/vesk-lib.sh"
(($# > 0)) || set -- "$VESK"
printf '| vesk | median wall s | output |\n|---|---|---|\n'
for vesk in "$@"; do
  times=()
  for ((run = 0; run < RUNS; run++)); do
    start=$EPOCHREALTIME
    out=$("$vesk" --print "$root/bench/regex-loop.lisp")
    times+=("$(echo "$EPOCHREALTIME - $start" | bc -l)")
  done
  printf '| %s | %.3f | %s |\n' "$vesk" "$(printf '%s\n' "${times[@]}" | median)" "$out"
done
