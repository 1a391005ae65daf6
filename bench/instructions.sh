#!/usr/bin/env bash
# Counts the instructions vesk executes on scaled-down reference workloads (valgrind's
# callgrind): a figure that does not move with the machine's load, for comparing changes to
# the interpreter. Prints the total and the count per unit of work for each workload.
#
#   bench/instructions.sh            VESK=/path/to/vesk (default build/native/bin/vesk)
#   BENCH=/path/to/bench             default ../shared/bench beside the project
#
# Scales: B1 300,000 iterations; B2 one fib(22) (57,313 calls); B3 20,000 iterations;
# B0 and B4 as they are (start-up; one load of reader-input.lisp); of bench/workloads: one
# tak(18, 12, 6) (63,609 calls), Collatz from 1..3,000 (215,063 steps), one form pass
# (10,000 lines), the regex loop at 20,000 matches and the Japanese walk at 20,000 characters.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
BENCH=$(realpath -m "${BENCH:-$root/../shared/bench}")
VESK=$(realpath -m "${VESK:-$root/build/native/bin/vesk}")
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)" >&2; exit 2; }
[[ -x "$VESK" ]] || bash "$root/scripts/build.sh" native >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sed 's/(b1 30000000)/(b1 300000)/' "$BENCH/vesk/b1.lisp" >"$tmp/b1.lisp"
sed 's/(fib 27)/(fib 22)/; s/(b2 20)/(b2 1)/' "$BENCH/vesk/b2.lisp" >"$tmp/b2.lisp"
sed 's/(b3 1000000)/(b3 20000)/' "$BENCH/vesk/b3.lisp" >"$tmp/b3.lisp"
work=$root/bench/workloads
sed 's/(repeat-tak 20)/(repeat-tak 1)/' "$work/vesk/tak.lisp" >"$tmp/tak.lisp"
sed 's/(collatz 30000)/(collatz 3000)/' "$work/vesk/collatz.lisp" >"$tmp/collatz.lisp"
sed 's/(dotimes (pass 5)/(dotimes (pass 1)/' "$work/vesk/form.lisp" >"$tmp/form.lisp"
sed 's/(jwalk 50000)/(jwalk 20000)/' "$work/vesk/jwalk.lisp" >"$tmp/jwalk.lisp"
sed 's/(dotimes (i 200000)/(dotimes (i 20000)/' "$work/vesk/regex.lisp" >"$tmp/regex.lisp"
bash "$work/form-csv.sh" >"$tmp/form.csv"
cd "$tmp"

count() {  # vesk arguments -> instructions executed
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$VESK" "$@" 2>&1 >/dev/null |
    awk '/refs:/ {gsub(",", "", $NF); print $NF}'
}

printf '| bench | work | instructions | per unit |\n|---|---|---|---|\n'
b0=$(count --print "$BENCH/vesk/b0.lisp")
printf '| b0 | start-up | %s | |\n' "$b0"
for row in "b1 300000 iteration" "b2 57313 call" "b3 20000 iteration" "tak 63609 call" \
  "collatz 215063 step" "form 10000 line" "regex 20000 iteration" "jwalk 20000 character"; do
  read -r b units unit <<<"$row"
  total=$(count --print "$tmp/$b.lisp")
  printf '| %s | %s %ss | %s | %s |\n' "$b" "$units" "$unit" "$total" \
    "$(( (total - b0) / units )) per $unit"
done
b4=$(count "$BENCH/reader-input.lisp")
printf '| b4 | one load | %s | %s beyond start-up |\n' "$b4" "$((b4 - b0))"
