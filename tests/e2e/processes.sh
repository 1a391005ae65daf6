# shellcheck shell=bash
# Process helpers and the poll loop shared by with-rig.sh, harness.sh and e2e-lib.sh (Linux /proc).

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

# True when none of the PIDs given runs any more.
proc_all_ended() {
    local pid
    for pid; do proc_alive "$pid" && return 1; done
    return 0
}

# True when no process of the group is left (a zombie still counts: reap the leader first).
proc_group_ended() {
    ! kill -0 -- "-$1" 2>/dev/null
}

# Runs CMD every 0.1 s until it succeeds; false when SECONDS pass first. The one poll loop of
# the end-to-end tests: the rig, the harness and e2e_wait_until all wait through it.
poll_until() {
    local limit=$1 deadline
    shift
    deadline=$((${EPOCHREALTIME/[.,]/} + limit * 1000000))
    until "$@"; do
        ((${EPOCHREALTIME/[.,]/} < deadline)) || return 1
        sleep 0.1
    done
}

# TERM to every PID given, up to SECONDS (the first argument) for them to end, then KILL.
proc_stop() {
    local limit=$1
    shift
    kill -TERM "$@" 2>/dev/null
    poll_until "$limit" proc_all_ended "$@" || kill -KILL "$@" 2>/dev/null
    return 0
}
