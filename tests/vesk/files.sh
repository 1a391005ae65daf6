#!/usr/bin/env bash
# vesk and the files it reads and writes: a script, an include or a settings file that is a pipe
# with no writer, a device or too large is refused at once with a clear report; output that
# cannot be written (a full disk) is an error exit, the trace's included; an interrupted copy
# leaves no new file behind.
#   files.sh VESK
set -euo pipefail
vesk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "files: $*" >&2
    exit 1
}

# Runs vesk with the arguments (bounded, so that a reader that blocks fails the test instead of
# hanging it) and compares its exit status and the last line of its stderr.
check() {
    local status=$1 report=$2 got=0
    shift 2
    timeout 20 "$vesk" "$@" >"$work/out" 2>"$work/err" || got=$?
    ((got == status)) || fail "vesk $*: exit status $got, expected $status"
    local last
    last=$(tail -n 1 "$work/err")
    [[ $last == "$report" ]] || fail "vesk $*: stderr ends with '$last', expected '$report'"
}

mkfifo "$work/pipe"
truncate -s 67108865 "$work/large.l"
printf '(+ 1 2)\r\n{$I %s}\r\n' "$work/pipe" >"$work/include.l"
not_regular='通常のファイルではありません'
too_large='ファイルが大きすぎます (最大 67108864 バイト)'

check 1 "( load ) $not_regular：$work/pipe" --utf8 "$work/pipe"
check 1 "( load ) $not_regular：/dev/zero" --utf8 /dev/zero
check 1 "( load ) $too_large：$work/large.l" --utf8 "$work/large.l"
check 1 "line 2：$not_regular：$work/pipe" --utf8 "$work/include.l"
check 1 "$not_regular：$work/pipe" --utf8 --ini "$work/pipe" -e 1
check 1 "$not_regular：/dev/zero" --utf8 --ini /dev/zero -e 1

# stdout, stderr or the trace on a full disk: status 4, told on stderr while it can be written.
if [[ -w /dev/full ]]; then
    written_to_full() {
        local status=$1 report=$2 got=0
        shift 2
        timeout 20 bash -c "$1" "$vesk" 2>"$work/err" || got=$?
        ((got == status)) || fail "$1: exit status $got, expected $status"
        [[ $(tail -n 1 "$work/err") == "$report" ]] || fail "$1: stderr holds '$(cat "$work/err")'"
    }
    written_to_full 4 'vesk: the standard output cannot be written' '"$0" -e "(+ 1 2)" >/dev/full'
    written_to_full 4 'vesk: the standard output cannot be written' '"$0" --help >/dev/full'
    written_to_full 4 'vesk: the trace cannot be written: No space left on device' \
        '"$0" --dry-run --trace /dev/full -e "(key \"a\")" >/dev/null'
    written_to_full 4 '' '"$0" --dry-run -e "(key \"a\")" 2>/dev/full >/dev/null'
fi

# Ctrl+C during a copy: vesk ends as interrupted and the copy's new file does not stay. The copy
# is of a large file, so that the interrupt finds it under way (its new file is there).
mkdir "$work/copy"
truncate -s 1G "$work/copy/source"
"$vesk" -e "(copy-file \"$work/copy/source\" \"$work/copy/target\")" >/dev/null 2>&1 &
pid=$!
trap 'kill -KILL "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for ((try = 0; try < 1000; try++)); do
    compgen -G "$work/copy/~*.tmp" >/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
done
compgen -G "$work/copy/~*.tmp" >/dev/null || fail "the copy's new file never showed"
kill -INT "$pid"
got=0
wait "$pid" || got=$?
trap 'rm -rf "$work"' EXIT
((got == 130)) || fail "interrupted copy: exit status $got, expected 130"
[[ $(ls "$work/copy") == source ]] || fail "an interrupted copy left: $(ls "$work/copy" | tr '\n' ' ')"

# A trace to a file holds every line at the end, in order, however it is written.
check 0 '' --dry-run --trace "$work/trace" -e '(dotimes (i 3000) (key "a"))'
[[ $(grep -c . "$work/trace") == 6000 ]] || fail "the trace file holds $(grep -c . "$work/trace") lines"
[[ $(sort -u "$work/trace" | tr '\n' '|') == 'key 65 down|key 65 up|' ]] || fail "trace lines garbled"
echo "files: all cases passed"
