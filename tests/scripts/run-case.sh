#!/usr/bin/env bash
# Runs one script case through vesk and compares stdout, stderr and the exit status byte for
# byte with NAME.expected:
#   exit N              expected exit status (default 0)
#   args ARG...         arguments before the script (split at blanks); "-e" takes the
#                       script's text instead of its name
#   --- stdout          the lines that follow, up to "--- stderr", are the expected stdout
#   --- stderr          the lines that follow are the expected stderr
#   --- trace           optional: the lines that follow are the expected dry-run trace
# The case runs in the folder of its files, so includes and data files are found there. The
# dry-run desktop's trace goes to a file of its own, so stderr holds only vesk's reports.
# A script that writes files writes them under $CASE_SCRATCH, removed afterwards.
set -euo pipefail
export LC_ALL=C
vesk=$1 dir=$2 name=$3
cd "$dir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v out="$work/want.out" -v err="$work/want.err" -v trace="$work/want.trace" \
    -v head="$work/head" '
  /^--- stdout$/ { section = "out"; next }
  /^--- stderr$/ { section = "err"; next }
  /^--- trace$/ { section = "trace"; printf "" > trace; next }
  section == "out" { print > out; next }
  section == "err" { print > err; next }
  section == "trace" { print > trace; next }
  { print > head }' "$name.expected"
touch "$work/want.out" "$work/want.err" "$work/head" "$work/trace"
mkdir "$work/scratch"
export CASE_SCRATCH="$work/scratch"

want_exit=$(awk '$1 == "exit" { print $2 }' "$work/head")
read -r -a args <<<"$(awk '$1 == "args" { $1 = ""; print }' "$work/head")"
trace=(--trace "$work/trace")
if [[ " ${args[*]-} " == *" -e "* ]]; then
  cmd=("$vesk" "${trace[@]}" "${args[@]}" "$(cat "$name.lisp")")
else
  cmd=("$vesk" "${trace[@]}" ${args[@]+"${args[@]}"} "$name.lisp")
fi

set +e
"${cmd[@]}" >"$work/got.out" 2>"$work/got.err" </dev/null
got_exit=$?
set -e

status=0
if [[ "$got_exit" != "${want_exit:-0}" ]]; then
  echo "exit status: got $got_exit, want ${want_exit:-0}"
  status=1
fi
streams=(out err)
[[ -f "$work/want.trace" ]] && cp "$work/trace" "$work/got.trace" && streams+=(trace)
for stream in "${streams[@]}"; do
  if ! cmp -s "$work/got.$stream" "$work/want.$stream"; then
    echo "$stream differs (got, then want, as bytes):"
    od -c "$work/got.$stream" | head -20
    echo "--"
    od -c "$work/want.$stream" | head -20
    status=1
  fi
done
exit $status
