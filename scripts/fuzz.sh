#!/usr/bin/env bash
# Runs the libFuzzer targets of tests/fuzz (built by scripts/build.sh fuzz).
#   scripts/fuzz.sh TARGET SECONDS   fuzzes one target (FuzzEval, FuzzIni, FuzzStoreFile,
#                                    FuzzFormat, FuzzRegex) for that long; new inputs go to
#                                    build/fuzz/corpus/TARGET, faults to build/fuzz/faults/TARGET
#   scripts/fuzz.sh --check RUNS     every target for RUNS runs from its committed seeds (CI)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="$root/build/fuzz/bin"
seeds="$root/tests/fuzz/corpus"
targets=(FuzzEval FuzzIni FuzzStoreFile FuzzFormat FuzzRegex)

fuzz() {  # target, corpus folder for new inputs, libFuzzer options...
  local target=$1 corpus=$2
  shift 2
  local faults="$root/build/fuzz/faults/$target"
  mkdir -p "$corpus" "$faults"
  "$bin/$target" -artifact_prefix="$faults/" -timeout=10 -rss_limit_mb=2048 "$@" \
    "$corpus" "$seeds/$target"
}

[[ -x "$bin/FuzzRegex" ]] || bash "$root/scripts/build.sh" fuzz
if [[ ${1:-} == --check ]]; then
  runs=${2:?usage: fuzz.sh --check RUNS}
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  status=0
  for target in "${targets[@]}"; do
    if fuzz "$target" "$work/$target" -runs="$runs" -seed=1 >"$work/$target.log" 2>&1; then
      echo "$target: $(tail -n 1 "$work/$target.log")"
    else
      cat "$work/$target.log"
      status=1
    fi
  done
  exit $status
fi
target=${1:?usage: fuzz.sh TARGET SECONDS | --check RUNS}
fuzz "$target" "$root/build/fuzz/corpus/$target" -max_total_time="${2:?seconds}"
