#!/usr/bin/env bash
# Times `key` on long texts through the dry-run desktop: 100 K and 1 M characters of plain
# letters and of letters with an unclosed "[" every third character. The time should grow with
# the length (1 M about ten times 100 K), not with its square.
#   bench/key-text.sh            VESK=/path/to/vesk (default: build/native/bin/vesk)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/vesk-lib.sh"
need_gnu_time
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# key-text UNIT REPEATS -> a script file calling key once on UNIT repeated REPEATS times
script_of() {
  local file=$work/$1-$2.lisp
  { printf '(key "'; head -c $(($2 * ${#1})) < <(yes "$1" | tr -d '\n'); printf '")\n'; } >"$file"
  echo "$file"
}

printf '%-8s %10s %10s\n' text 100K 1M
for unit in abc 'ab['; do
  times=()
  for repeats in 33333 333333; do
    file=$(script_of "$unit" "$repeats")
    times+=("$( { /usr/bin/time -f %e "$VESK" --dry-run --trace /dev/null "$file" >/dev/null; } 2>&1)")
  done
  printf '%-8s %9ss %9ss\n' "$unit" "${times[@]}"
done
