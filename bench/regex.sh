#!/usr/bin/env bash
# Times string-match-reg's search (bench/RegexBench.cpp), built optimised from the regex and
# text sources of SRC (default: this tree). For a before/after comparison, point SRC at an
# export of another commit:
#   git archive COMMIT jstring | tar -x -C /tmp/before && SRC=/tmp/before bench/regex.sh
# Arguments: the long texts' sizes in KB (default 100 1000; 0 for none).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
SRC=${SRC:-$root}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
sources=("$SRC"/jstring/*.cpp)
g++ -std=c++17 -O2 -finput-charset=UTF-8 -fexec-charset=CP932 -I"$SRC/jstring" \
  -o "$out/regex-bench" "$root/bench/RegexBench.cpp" "${sources[@]}"
"$out/regex-bench" "$@"
