#!/usr/bin/env bash
# Runs CMD inside one Wine test rig and always tears the rig down afterwards:
#   bash tests/e2e/with-rig.sh CMD [ARGS...]      (run from the Windows build folder)
#
# The rig is a private Xvfb (free display, 1024x768x24) carrying the Japanese jp106 layout with
# the parenthesis and <LSGT> keys stripped (Wine maps those keys wrongly in VkKeyScanA), a private
# WINEPREFIX inside the build folder (created once, then reused) and one long-lived Wine process
# that keeps wineserver and the Wine system services warm, so that a program starts in a fraction
# of a second instead of several seconds.
# CMD sees DISPLAY, WINEPREFIX, WINEDEBUG, E2E_RIG=1, E2E_BUILD_DIR and E2E_WINE_LOCALE.
# One rig per build folder at a time: a second one waits up to 60 s for the first (they share
# the prefix), then gives up.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

((${#@})) || { echo "usage: with-rig.sh CMD [ARGS...]" >&2; exit 2; }
# A closed stdin would be taken over by the first file opened below.
[[ -e /proc/self/fd/0 ]] || exec </dev/null

# Wine takes code page 932 from the locale name even though glibc lacks ja_JP.UTF-8; pass it
# only to Wine processes (exporting it to bash itself just prints setlocale warnings).
readonly WINE_LOCALE=ja_JP.UTF-8

find_build_dir() {
    local dir=${E2E_BUILD_DIR:-$PWD}
    dir=$(cd "$dir" && pwd)
    while [[ $dir != / && ! -f $dir/CMakeCache.txt ]]; do dir=$(dirname "$dir"); done
    [[ -f $dir/CMakeCache.txt ]] || {
        echo "with-rig.sh: run it inside a build folder (no CMakeCache.txt above $PWD)" >&2
        exit 2
    }
    echo "$dir"
}

readonly wine_env=(env "LANG=$WINE_LOCALE" "LC_ALL=$WINE_LOCALE")

build_dir=$(find_build_dir)
rig_dir=$build_dir/e2e
mkdir -p "$rig_dir"
export WINEPREFIX=$rig_dir/wineprefix WINEDEBUG=-all

# Serialise rigs sharing this prefix: a second wineserver -k would end the first rig's programs.
exec {lock_fd}>"$rig_dir/rig.lock"
flock -w 60 "$lock_fd" || { echo "with-rig.sh: another rig holds $rig_dir/rig.lock" >&2; exit 1; }

# Holding the lock, anything left by an earlier rig that was killed outright is stale: its
# wineserver (which would otherwise serve this rig on a display that is gone) and its files.
timeout 20 wineserver -k >/dev/null 2>&1 || true
rm -rf "$rig_dir"/rig.??????
tmp=$(mktemp -d "$rig_dir/rig.XXXXXX")
xvfb_pid=
keepalive_pid=
cmd_pid=
keepalive_fd=

teardown() {
    local status=$?
    trap - EXIT INT TERM
    set +e  # every step runs, whatever an earlier one returned
    # CMD's whole tree first (CTest does not pass TERM on to the running test), so that no test
    # is left to start a new wineserver after the one below is gone.
    if [[ -n $cmd_pid ]]; then
        local tree
        mapfile -t tree < <(proc_tree "$cmd_pid")
        proc_stop 10 "${tree[@]}"
        wait "$cmd_pid" 2>/dev/null || true
    fi
    if [[ -d $WINEPREFIX ]]; then
        timeout 20 wineserver -k 2>/dev/null
        timeout 20 wineserver -w 2>/dev/null
    fi
    if [[ -n $xvfb_pid ]]; then
        proc_stop 5 "$xvfb_pid"
        wait "$xvfb_pid" 2>/dev/null
    fi
    if [[ -n $keepalive_pid ]]; then
        [[ -n $keepalive_fd ]] && exec {keepalive_fd}>&-
        proc_stop 5 "$keepalive_pid"
        wait "$keepalive_pid" 2>/dev/null
    fi
    rm -rf "$tmp"
    exit "$status"
}
trap teardown EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

display_known() { grep -q . "$tmp/display" 2>/dev/null; }
# The display number is written, or Xvfb has given up.
xvfb_started_or_ended() { display_known || ! kill -0 "$xvfb_pid" 2>/dev/null; }

start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp \
        3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
    xvfb_pid=$!
    poll_until 10 xvfb_started_or_ended || true
    if display_known; then
        DISPLAY=:$(head -n1 "$tmp/display")
        export DISPLAY
        return
    fi
    echo "with-rig.sh: Xvfb did not start:" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
}

# Wine reads the X keymap once per process, so this must run before any Wine process starts.
readonly broken_keys='key <(I187|I188|LSGT)>'
load_keymap() {
    setxkbmap -model jp106 -layout jp || {
        echo "with-rig.sh: setxkbmap could not load the jp106 layout" >&2
        exit 1
    }
    xkbcomp -xkb "$DISPLAY" "$tmp/keymap.xkb" 2>/dev/null
    awk -v keys="^[ \t]*$broken_keys" '
        $0 ~ keys { skipping = 1 }
        skipping { if ($0 ~ /};/) skipping = 0; next }
        { print }
    ' "$tmp/keymap.xkb" >"$tmp/keymap-fixed.xkb"
    xkbcomp -w 0 "$tmp/keymap-fixed.xkb" "$DISPLAY" 2>/dev/null
    xkbcomp -xkb "$DISPLAY" "$tmp/keymap-loaded.xkb" 2>/dev/null
    if grep -Eq "$broken_keys" "$tmp/keymap-loaded.xkb"; then
        echo "with-rig.sh: the keymap fix did not take (see $tmp/keymap-loaded.xkb)" >&2
        exit 1
    fi
}

# Created once per Wine version; the stamp is written only after wineboot and the registry save
# both finished, so an interrupted first run is redone from scratch instead of leaving a half-made
# prefix, and a new Wine never starts its prefix update (and its installer prompts) mid-test.
ensure_prefix() {
    local stamp=$WINEPREFIX/.tolvex-rig-ready version
    version=$(wine --version 2>/dev/null)
    [[ -f $stamp && $(<"$stamp") == "$version" ]] && return
    echo "with-rig.sh: creating the Wine prefix $WINEPREFIX (once)" >&2
    rm -rf "$WINEPREFIX"
    # No Mono/Gecko installer prompts: nothing here needs .NET or the HTML engine.
    WINEDLLOVERRIDES="mscoree,mshtml=" timeout 120 "${wine_env[@]}" wine wineboot -i \
        >"$tmp/wineboot.log" 2>&1 || {
        echo "with-rig.sh: wineboot failed:" >&2
        cat "$tmp/wineboot.log" >&2
        exit 1
    }
    # wineserver writes the registry when it exits; wait for that before trusting the prefix.
    timeout 60 wineserver -w
    echo "$version" >"$stamp"
}

# cmd.exe reading a pipe that is never written stays alive until the teardown.
start_keepalive() {
    mkfifo "$tmp/keepalive"
    "${wine_env[@]}" wine cmd.exe /q /k <"$tmp/keepalive" >/dev/null 2>&1 &
    keepalive_pid=$!
    exec {keepalive_fd}>"$tmp/keepalive"
    # A first program run returns once wineserver and the system services are up.
    timeout 60 "${wine_env[@]}" wine cmd.exe /c exit 0 >/dev/null 2>&1 || {
        echo "with-rig.sh: Wine does not start programs in $WINEPREFIX" >&2
        exit 1
    }
}

start_xvfb
load_keymap
ensure_prefix
start_keepalive

export E2E_RIG=1 E2E_BUILD_DIR=$build_dir E2E_WINE_LOCALE=$WINE_LOCALE

# In the background so that INT/TERM reach the trap at once instead of after CMD ends.
exec {stdin_fd}<&0
"$@" <&"$stdin_fd" &
cmd_pid=$!
set +e
wait "$cmd_pid"
status=$?
set -e
cmd_pid=
exit "$status"
