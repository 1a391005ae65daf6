# shellcheck shell=bash
# Functions for end-to-end test scripts; `source "$E2E_LIB"` at the top of a script run by
# harness.sh. Texts in test scripts are UTF-8; the programs under test see code page 932.
#
#   e2e_run SECONDS EXE [ARGS...]   run EXE (a name in $E2E_BIN, or a path) under Wine and wait;
#                                   returns its exit code; past SECONDS it is killed and the test fails
#   e2e_start EXE [ARGS...]         start EXE in the background (output in $E2E_OUT/EXE.N.log,
#                                   named in E2E_LOG); its PID is left in E2E_PID; it is ended
#                                   when the script ends
#   e2e_driver ARGS...              run tdriver.exe (limit $E2E_DRIVER_LIMIT s, default 30);
#                                   UTF-8 arguments are passed as code page 932; stdout is its answer
#                                   as the program gives it (Shift-JIS bytes)
#   e2e_text TITLE [CONTROL]        the window's or control's text, converted to UTF-8
#   e2e_sjis TEXT / e2e_utf8 BYTES  convert UTF-8 to Shift-JIS (code page 932) and back
#   e2e_screenshot NAME             PNG of the whole screen into $E2E_OUT/NAME.png
#   e2e_fail MESSAGE                message to stderr, screenshot failure.png, exit 1
#   e2e_expect_eq WHAT EXPECTED ACTUAL   byte comparison; on a difference e2e_fail with both shown
#   e2e_expect_text WHAT TITLE CONTROL EXPECTED
#                                   the control's text against EXPECTED (UTF-8), waiting up to
#                                   5 s for it first (input sent just before may be on its way)
#   e2e_wait_until SECONDS MESSAGE CMD [ARGS...]
#                                   runs CMD every 0.1 s until it succeeds; past SECONDS
#                                   e2e_fail with MESSAGE and what CMD printed on its last try
#
# e2e_fail exits the shell it runs in: call it from the script's own shell, not inside $(...).
# The library installs an EXIT trap (ending what e2e_start started, screenshot on failure); a
# script that needs its own EXIT trap must call e2e_cleanup from it. It also sets errtrace and an
# ERR trap, so that a step failing with no message of its own is named on stderr.

[[ -n ${E2E_BIN:-} && -n ${E2E_OUT:-} && -n ${E2E_WINE_LOCALE:-} ]] || {
    echo "e2e-lib.sh: run the test through harness.sh (E2E_BIN, E2E_OUT or the rig are missing)" >&2
    exit 2
}

source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

E2E_PID=
E2E_LOG=
_e2e_started=()
_e2e_start_count=0

# Every Wine program of a test goes through here: the locale gives code page 932 (see with-rig.sh).
e2e_wine() {
    env LANG="$E2E_WINE_LOCALE" LC_ALL="$E2E_WINE_LOCALE" wine "$@"
}

_e2e_exe_path() {
    case $1 in
        */*) printf '%s' "$1" ;;
        *) printf '%s' "$E2E_BIN/$1" ;;
    esac
}

e2e_screenshot() {
    local file=$E2E_OUT/${1:?e2e_screenshot NAME}.png
    timeout 20 import -window root "$file" 2>/dev/null || {
        echo "e2e: screenshot $file failed" >&2
        return 1
    }
}

e2e_fail() {
    echo "e2e $E2E_NAME: FAIL: $*" >&2
    e2e_screenshot failure || true
    exit 1
}

# Runs a Wine program under a time limit and returns its exit status; _e2e_timed_out tells
# whether the limit ended it (timeout's own statuses are also ordinary exit codes).
_e2e_timed_out=
_e2e_wine_within() {
    local limit=$1 started=$SECONDS status=0
    shift
    timeout --foreground -k 3 "$limit" env LANG="$E2E_WINE_LOCALE" LC_ALL="$E2E_WINE_LOCALE" \
        wine "$@" || status=$?
    _e2e_timed_out=
    if ((status == 124 || status == 137)) && ((SECONDS - started >= limit)); then
        _e2e_timed_out=1
    fi
    return "$status"
}

e2e_run() {
    local limit=${1:?e2e_run SECONDS EXE [ARGS...]} exe
    exe=$(_e2e_exe_path "${2:?e2e_run SECONDS EXE [ARGS...]}")
    shift 2
    [[ -f $exe ]] || e2e_fail "no such program: $exe"
    local status=0
    _e2e_without_driver_pipes _e2e_wine_within "$limit" "$exe" "$@" || status=$?
    [[ -z $_e2e_timed_out ]] || e2e_fail "$(basename "$exe") did not end within $limit s"
    return "$status"
}

e2e_start() {
    local exe
    exe=$(_e2e_exe_path "${1:?e2e_start EXE [ARGS...]}")
    shift
    [[ -f $exe ]] || e2e_fail "no such program: $exe"
    _e2e_start_count=$((_e2e_start_count + 1))
    E2E_LOG=$E2E_OUT/$(basename "$exe").$_e2e_start_count.log
    _e2e_without_driver_pipes e2e_wine "$exe" "$@" >"$E2E_LOG" 2>&1 &
    E2E_PID=$!
    _e2e_started+=("$E2E_PID")
}

# Arguments reach the driver as ASCII: code page 932 bytes above 0x7E, control bytes, quotes and
# backslashes travel as \xNN escapes, which the driver decodes (Wine's own argument conversion
# depends on the Unix locale, which lacks ja_JP).
_e2e_driver_arg() {
    local sjis
    sjis=$(printf '%s' "$1" | iconv -f UTF-8 -t CP932 2>/dev/null && printf x) || {
        echo "e2e_driver: argument not representable in code page 932: $1" >&2
        return 1
    }
    sjis=${sjis%x}
    local LC_ALL=C out='' byte i
    for ((i = 0; i < ${#sjis}; i++)); do
        byte=${sjis:i:1}
        if [[ $byte == [\ -~] && $byte != [\\\"] ]]; then
            out+=$byte
        else
            printf -v byte '\\x%02X' "'$byte"
            out+=$byte
        fi
    done
    printf '%s' "$out"
}

# One tdriver.exe serves the script's calls in turn (a Wine process start costs about 0.1 s a
# call): it starts with the first call made from the script's own shell and ends with the
# script. A request is one call's words, tab-separated, on a line; the reply is the answers, the
# byte 0x1E, the exit status, a tab and the error (line breaks as 0x1F). Calls made before it
# runs, or while it is gone, get a driver process of their own. A background job (&) must not
# call e2e_driver: its requests would interleave with the script's.
_e2e_driver_pid=
_e2e_driver_request=
_e2e_driver_reply=

_e2e_driver_serve() {
    local fifo=$E2E_OUT/.tdriver.$BASHPID
    rm -f "$fifo.in" "$fifo.out"
    mkfifo "$fifo.in" "$fifo.out"
    e2e_wine "$E2E_BIN/tdriver.exe" --serve <"$fifo.in" >"$fifo.out" &
    _e2e_driver_pid=$!
    exec {_e2e_driver_request}>"$fifo.in" {_e2e_driver_reply}<"$fifo.out"
    rm -f "$fifo.in" "$fifo.out"
}

# Ends the serving driver; from a subshell only the process, which the script's own shell then
# finds gone.
_e2e_driver_stop() {
    [[ -n $_e2e_driver_pid ]] || return 0
    local tree
    mapfile -t tree < <(proc_tree "$_e2e_driver_pid")
    proc_stop 5 "${tree[@]}"
    [[ $BASHPID == "$$" ]] || return 0
    exec {_e2e_driver_request}>&- {_e2e_driver_reply}<&-
    wait "$_e2e_driver_pid" 2>/dev/null || true
    _e2e_driver_pid= _e2e_driver_request= _e2e_driver_reply=
}

# Runs CMD with the driver's pipes closed: a program that outlives its step must not hold them.
_e2e_without_driver_pipes() {
    if [[ -n $_e2e_driver_request ]]; then
        "$@" {_e2e_driver_request}>&- {_e2e_driver_reply}<&-
    else
        "$@"
    fi
}

# The call through the serving driver; 124 when it did not answer within the limit (the
# driver is then ended: a late reply would be taken for the next call's).
_e2e_driver_ask() {
    local limit=$1 answer= tail status
    shift
    local IFS=$'\t'
    printf '%s\n' "$*" >&"$_e2e_driver_request"
    if ! IFS= read -r -d $'\x1e' -t "$limit" answer <&"$_e2e_driver_reply" ||
        ! IFS= read -r -t 5 tail <&"$_e2e_driver_reply"; then
        printf '%s' "$answer"
        _e2e_driver_stop
        return 124
    fi
    status=${tail%%$'\t'*}
    tail=${tail#*$'\t'}
    [[ -z $tail ]] || printf '%s\n' "${tail//$'\x1f'/$'\n'}" >&2
    printf '%s' "$answer"
    return "$status"
}

e2e_driver() {
    local args=() arg
    for arg in "$@"; do
        # Plain printable ASCII needs no conversion (and no subshell).
        if [[ $arg == *[!\ -~]* || $arg == *[\\\"]* ]]; then
            arg=$(_e2e_driver_arg "$arg") || return 1
        fi
        args+=("$arg")
    done
    local status=0 limit=${E2E_DRIVER_LIMIT:-30} started=$SECONDS
    _e2e_timed_out=
    if [[ -n $_e2e_driver_pid ]] && ! proc_alive "$_e2e_driver_pid"; then _e2e_driver_stop; fi
    [[ -n $_e2e_driver_pid || $BASHPID != "$$" ]] || _e2e_driver_serve
    if [[ -n $_e2e_driver_pid ]] && proc_alive "$_e2e_driver_pid"; then
        _e2e_driver_ask "$limit" "${args[@]}" || status=$?
        ((status != 124 || SECONDS - started < limit)) || _e2e_timed_out=1
    else
        _e2e_wine_within "$limit" "$E2E_BIN/tdriver.exe" "${args[@]}" || status=$?
    fi
    [[ -z $_e2e_timed_out ]] || echo "e2e_driver $*: did not end within $limit s" >&2
    return "$status"
}

e2e_sjis() { printf '%s' "$1" | iconv -f UTF-8 -t CP932; }
e2e_utf8() { printf '%s' "$1" | iconv -f CP932 -t UTF-8; }

e2e_text() {
    local raw
    raw=$(e2e_driver text "$@") || return 1
    e2e_utf8 "$raw"
}

# A text for a failure message: readable (converted when it is code page 932) plus its bytes.
_e2e_show() {
    local readable
    readable=$(printf '%s' "$1" | iconv -f CP932 -t UTF-8 2>/dev/null) || readable=$1
    printf '"%s" [%s]' "$readable" "$(printf '%s' "$1" | od -An -tx1 -v | tr -s ' \n' ' ' | sed 's/^ //;s/ $//')"
}

# The control's text compared with EXPECTED (UTF-8) once it holds it, or after 5 s: keys sent
# just before may still be on their way to the program when the next call starts.
e2e_expect_text() {
    local what=${1:?e2e_expect_text WHAT TITLE CONTROL EXPECTED} title=$2 control=$3 expected=$4
    e2e_driver wait-text "$title" "$control" "$expected" --timeout 5000 2>/dev/null || true
    e2e_expect_eq "$what" "$(e2e_sjis "$expected")" "$(e2e_driver text "$title" "$control")"
}

e2e_expect_eq() {
    local what=${1:?e2e_expect_eq WHAT EXPECTED ACTUAL} expected=$2 actual=$3
    [[ $expected == "$actual" ]] && return 0
    e2e_fail "$what differs
  expected: $(_e2e_show "$expected")
  actual:   $(_e2e_show "$actual")"
}

# CMD is a condition: quiet when it holds, saying what it saw when it does not (that text ends
# up in the failure message). It runs in a subshell, so it cannot set the script's variables.
_e2e_wait_output=
_e2e_condition_holds() { _e2e_wait_output=$("$@" 2>&1); }

e2e_wait_until() {
    local limit=${1:?e2e_wait_until SECONDS MESSAGE CMD [ARGS...]}
    local message=${2:?e2e_wait_until SECONDS MESSAGE CMD [ARGS...]}
    shift 2
    (($#)) || e2e_fail "e2e_wait_until: no condition to wait for"
    poll_until "$limit" _e2e_condition_holds "$@" && return 0
    e2e_fail "$message (after $limit s)${_e2e_wait_output:+:
$_e2e_wait_output}"
}

# Runs from the EXIT trap, where errexit still holds: every step tolerates a process that is gone.
e2e_cleanup() {
    local status=$? pid
    for pid in "${_e2e_started[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
    for pid in "${_e2e_started[@]}"; do
        timeout 5 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    _e2e_started=()
    _e2e_driver_stop
    return "$status"
}

# A step that fails without a message of its own, ending the script through errexit, still
# names itself. Inside a command substitution the assignment or call around it reports instead.
_e2e_on_error() {
    local status=$1 command=$2 line=$3
    ((BASH_SUBSHELL == 0)) || return 0
    echo "e2e $E2E_NAME: FAIL: \"$command\" returned $status (${BASH_SOURCE[1]##*/} line $line)" >&2
}
set -E
trap '_e2e_on_error $? "$BASH_COMMAND" "$LINENO"' ERR

_e2e_on_exit() {
    local status=$?
    if ((status != 0)) && [[ ! -f $E2E_OUT/failure.png ]]; then
        e2e_screenshot failure || true
    fi
    e2e_cleanup
    exit "$status"
}
trap _e2e_on_exit EXIT
