#!/usr/bin/env bash
# Runs the libFuzzer targets of tests/fuzz (built by scripts/build.sh fuzz).
#   scripts/fuzz.sh TARGET SECONDS   fuzzes one target (FuzzEval, FuzzIni, FuzzStoreFile,
#                                    FuzzFormat, FuzzRegex) for that long; new inputs go to
#                                    build/fuzz/corpus/TARGET, faults to build/fuzz/faults/TARGET
#   scripts/fuzz.sh --long SECONDS   every target at once, each for that long (a campaign run by
#                                    hand, e.g. 600 or a night); keeps the corpora and faults as
#                                    above and ends with each target's executions and faults;
#                                    exits 1 when any target found one
#   scripts/fuzz.sh --check RUNS     every target for RUNS runs from its committed seeds (CI)
# FuzzEval takes the names of the built-ins as its dictionary (tests/fuzz/vesk.dict).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="$root/build/fuzz/bin"
seeds="$root/tests/fuzz/corpus"
targets=(FuzzEval FuzzIni FuzzStoreFile FuzzFormat FuzzRegex)

fuzz() {  # target, corpus folder for new inputs, libFuzzer options...
  local target=$1 corpus=$2
  shift 2
  local faults="$root/build/fuzz/faults/$target"
  local dict=()
  [[ $target == FuzzEval ]] && dict=(-dict="$root/tests/fuzz/vesk.dict")
  mkdir -p "$corpus" "$faults"
  "$bin/$target" -artifact_prefix="$faults/" -timeout=10 -rss_limit_mb=2048 "${dict[@]}" "$@" \
    "$corpus" "$seeds/$target"
}

faults_of() { find "$root/build/fuzz/faults/$1" -type f | wc -l; }

[[ -x "$bin/FuzzRegex" ]] || bash "$root/scripts/build.sh" fuzz
# What the targets leave in their temporary folders when a run crashes goes with this one.
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
case ${1:-} in
  --check)
    runs=${2:?usage: fuzz.sh --check RUNS}
    work=$TMPDIR
    status=0
    for target in "${targets[@]}"; do
      if fuzz "$target" "$work/$target" -runs="$runs" -seed=1 >"$work/$target.log" 2>&1; then
        echo "$target: $(tail -n 1 "$work/$target.log")"
      else
        cat "$work/$target.log"
        status=1
      fi
    done
    exit $status ;;
  --long)
    seconds=${2:?usage: fuzz.sh --long SECONDS}
    logs="$root/build/fuzz/logs"
    mkdir -p "$logs"
    pids=()
    trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$TMPDIR"' INT TERM
    for target in "${targets[@]}"; do
      before=$(mkdir -p "$root/build/fuzz/faults/$target" && faults_of "$target")
      echo "$before" >"$logs/$target.faults-before"
      fuzz "$target" "$root/build/fuzz/corpus/$target" -max_total_time="$seconds" \
        -print_final_stats=1 >"$logs/$target.log" 2>&1 &
      pids+=($!)
    done
    status=0
    for i in "${!targets[@]}"; do
      target=${targets[$i]}
      wait "${pids[$i]}" || status=1
      runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$target.log" | tail -n 1)
      found=$(($(faults_of "$target") - $(cat "$logs/$target.faults-before")))
      ((found == 0)) || status=1
      echo "$target: ${runs:-?} executions, $found new faults (log: $logs/$target.log)"
    done
    exit $status ;;
esac
target=${1:?usage: fuzz.sh TARGET SECONDS | --long SECONDS | --check RUNS}
fuzz "$target" "$root/build/fuzz/corpus/$target" -max_total_time="${2:?seconds}"
