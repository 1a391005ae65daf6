#!/usr/bin/env bash
# Runs one end-to-end test script inside the Wine rig (see with-rig.sh); CTest calls it through
# tolvex_e2e_test. Outside a rig (E2E_RIG unset, e.g. `ctest -R name` by hand) it wraps itself in
# a rig of its own.
#   harness.sh --name NAME --bin DIR --out DIR --limit SECONDS [--needs FILE]... SCRIPT
# The script runs in $E2E_OUT with E2E_BIN, E2E_OUT, E2E_LIB, E2E_NAME exported; it is killed
# past the limit, and any failure leaves a screenshot in $E2E_OUT.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/processes.sh"

usage() {
    echo "usage: harness.sh --name NAME --bin DIR --out DIR --limit SECONDS [--needs FILE]... SCRIPT" >&2
    exit 2
}

args=("$@")
name='' bin='' out='' limit='' script=''
needs=()
while (($#)); do
    case $1 in
        --name) name=${2:-}; shift 2 ;;
        --bin) bin=${2:-}; shift 2 ;;
        --out) out=${2:-}; shift 2 ;;
        --limit) limit=${2:-}; shift 2 ;;
        --needs) needs+=("${2:-}"); shift 2 ;;
        -*) usage ;;
        *) script=$1; shift; (($#)) && usage ;;
    esac
done
[[ -n $name && -n $bin && -n $out && $limit =~ ^[0-9]+$ && -n $script ]] || usage
# The script runs in $out, so every path must stand on its own.
script=$(realpath -m "$script") bin=$(realpath -m "$bin") out=$(realpath -m "$out")

for file in "${needs[@]}"; do
    [[ -f $file ]] || { echo "e2e $name: not built: $file" >&2; exit 1; }
done
[[ -f $script ]] || { echo "e2e $name: no such script: $script" >&2; exit 1; }

if [[ -z ${E2E_RIG:-} ]]; then
    export E2E_BUILD_DIR=${E2E_BUILD_DIR:-$(dirname "$bin")}
    exec bash "$here/with-rig.sh" bash "${BASH_SOURCE[0]}" "${args[@]}"
fi

# Emptied before each run, but only a test output folder (<build>/e2e/out/<name> or one marked
# by an earlier run), never a stray path.
if [[ $out != */e2e/out/* && -d $out && ! -f $out/.e2e-out && -n $(ls -A "$out") ]]; then
    echo "e2e $name: $out is not a test output folder; not emptying it" >&2
    exit 1
fi
rm -rf "$out"
mkdir -p "$out"
touch "$out/.e2e-out"
export E2E_NAME=$name E2E_BIN=$bin E2E_OUT=$out E2E_LIB=$here/e2e-lib.sh

# Job control gives the script a process group of its own, so whatever it leaves behind can be
# ended by group. At the limit the screenshot is taken before anything is killed, so it shows the
# desktop as the script left it.
set -m
(cd "$out" && exec bash "$script") &
group=$!
set +m

# The script first (its EXIT trap ends what it started), then anything left in its group. A
# zombie leader would still count as a group member, so it is reaped before the group is checked.
stop_script() {
    kill -TERM -- "-$group" 2>/dev/null
    poll_until 10 proc_all_ended "$group" || kill -KILL -- "-$group" 2>/dev/null
    wait "$group" 2>/dev/null
}

end_leftovers() {
    kill -TERM -- "-$group" 2>/dev/null || return 0
    poll_until 5 proc_group_ended "$group" || kill -KILL -- "-$group" 2>/dev/null
}

trap 'stop_script; end_leftovers; exit 130' INT
trap 'stop_script; end_leftovers; exit 143' TERM
if ! poll_until "$limit" proc_all_ended "$group"; then
    timeout 20 import -window root "$out/failure.png" 2>/dev/null
    stop_script
    status=124
else
    wait "$group"
    status=$?
fi
end_leftovers

if ((status == 124)); then
    echo "e2e $name: FAILED: the script ran past its limit of $limit s" >&2
fi
if ((status != 0)); then
    [[ -f $out/failure.png ]] ||
        timeout 20 import -window root "$out/failure.png" 2>/dev/null ||
        echo "e2e $name: no screenshot could be taken" >&2
    echo "e2e $name: output kept in $out:" >&2
    ls -1 "$out" | sed 's/^/  /' >&2
fi
exit "$status"
