# shellcheck shell=bash
# Process helpers shared by with-rig.sh and harness.sh (Linux /proc).

# True while PID runs; a zombie waiting for its parent's wait counts as ended.
proc_alive() {
    local stat
    { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
    stat=${stat##*) }
    [[ ${stat:0:1} != Z ]]
}

# PID and all its descendants, parents first; read from /proc, since procps may be missing on a
# fresh machine.
proc_tree() {
    local -A children=()
    local file stat pid ppid kids
    for file in /proc/[0-9]*/stat; do
        { read -r stat <"$file"; } 2>/dev/null || continue
        pid=${stat%% *}
        stat=${stat##*) }
        stat=${stat#* }
        ppid=${stat%% *}
        children[$ppid]+=" $pid"
    done
    local pending=("$1")
    while ((${#pending[@]})); do
        pid=${pending[0]}
        read -ra kids <<<"${children[$pid]:-}"
        pending=("${pending[@]:1}" "${kids[@]}")
        echo "$pid"
    done
}

proc_any_alive() {
    local pid
    for pid; do proc_alive "$pid" && return 0; done
    return 1
}

# TERM to every PID given, up to SECONDS (the first argument) for them to end, then KILL.
proc_stop() {
    local limit=$1 i
    shift
    kill -TERM "$@" 2>/dev/null
    for ((i = 0; i < limit * 10; i++)); do
        proc_any_alive "$@" || return 0
        sleep 0.1
    done
    kill -KILL "$@" 2>/dev/null
    return 0
}
