#!/usr/bin/env bash
# vesk interrupted while a script holds input: each signal ends it with 128 + its number, after
# the dry run has traced the release of what the script blocked and pressed, and of nothing else.
#   interrupt.sh VESK
set -euo pipefail
vesk=$1
work=$(mktemp -d)
pid=
cleanup() {
    [[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "interrupt: $*" >&2
    exit 1
}

# Runs script until its trace holds ready_line, sends signal, and compares what the trace gained
# after that line with the expected release.
check() {
    local signal=$1 status=$2 script=$3 ready_line=$4 release=$5 got=0
    : >"$work/trace"
    "$vesk" --trace "$work/trace" -e "$script" &
    pid=$!
    for ((try = 0; try < 500; try++)); do
        grep -qxF -- "$ready_line" "$work/trace" && break
        kill -0 "$pid" 2>/dev/null || fail "$signal: vesk ended before the script was ready"
        sleep 0.02
    done
    grep -qxF -- "$ready_line" "$work/trace" || fail "$signal: the trace never showed '$ready_line'"
    kill "-$signal" "$pid"
    wait "$pid" || got=$?
    pid=
    ((got == status)) || fail "$signal on '$script': exit status $got, expected $status"
    local after
    after=$(sed -n "\\|^$ready_line\$|,\$p" "$work/trace" | tail -n +2)
    [[ $after == "$release" ]] ||
        fail "$signal on '$script': after '$ready_line' the trace holds"$'\n'"$after"$'\n'"expected"$'\n'"$release"
}

# The script's mouse button, modifier and input block are let go in the shutdown's order; a
# script that holds nothing leaves nothing to trace. The ready line is the script's last
# action: (loop) then runs until the signal.
check INT 130 '(key "[SHIFT++][LCLICK++]") (blockinput 5) (loop)' 'block on' \
    $'block off\nkey 1 up ext\nkey 16 up ext'
check TERM 143 '(key "[CTRL++][RCLICK++][ALT++]") (loop)' 'key 18 down ext' \
    $'key 2 up ext\nkey 17 up ext\nkey 18 up ext'
check INT 130 '(key "a") (loop)' 'key 65 up' ''
echo "interrupt: all cases passed"
