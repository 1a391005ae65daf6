# shellcheck shell=bash
# Shared steps of the recorder's end-to-end tests; sourced after "$E2E_LIB".
# Penrik runs from a folder of the test's own (WORK), where it keeps Penrik.INI, temp_rec.l and
# Tolvex.MNU. Most steps wait for each recorded change in the memo before the next one is made,
# so that a failure names the change that was lost.

readonly PENRIK="Penrik V0.21b"
readonly MEMO='#101'
readonly QUIT='#201'
readonly STOP='#202'
readonly SPARLO=Dummy

WORK=$E2E_OUT/work
RECORDED=()
# What Penrik.INI asks for, read when Penrik starts: clicks relative to their window (the
# window's origin lines before its first click), and pauses, which the memo is compared without.
PENRIK_WINDOWS=0 PENRIK_PAUSES=0
# The memo's text as last seen matching RECORDED, pauses included.
MEMO_SEEN=

# Busy loops that load the machine while a figure is taken (LOAD=N in the tests that take one).
_penrik_busy=()
penrik_load_start() {
    local i
    for ((i = 0; i < $1; i++)); do
        (while :; do :; done) &
        _penrik_busy+=($!)
    done
}
penrik_load_end() {
    local pid
    for pid in "${_penrik_busy[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${_penrik_busy[@]}"; do wait "$pid" 2>/dev/null || true; done
    _penrik_busy=()
}

# A failed step may leave a modifier or a mouse button down, which would spoil the tests after
# this one: they are let go before the library's own exit steps, and the busy loops are ended.
_penrik_on_exit() {
    local status=$?
    penrik_load_end
    if ((status != 0)); then
        e2e_driver key-up SHIFT --then key-up CTRL --then key-up ALT --then mouse-up \
            >/dev/null 2>&1 || true
    fi
    trap - ERR
    (exit "$status")  # the status the library's exit steps read
    _e2e_on_exit
}
trap _penrik_on_exit EXIT

# A fresh folder holding a copy of Penrik.exe; $1 (optional) is Penrik.INI's text. PENRIK_EXE
# names another Penrik.exe to copy (an older build, to compare figures by hand).
penrik_prepare() {
    rm -rf "$WORK" && mkdir -p "$WORK"
    cp "${PENRIK_EXE:-$E2E_BIN/Penrik.exe}" "$WORK/Penrik.exe"
    [[ -z ${1:-} ]] || printf '%s' "$1" >"$WORK/Penrik.INI"
}

# The Windows form of a path under the Unix root (Wine's drive Z:).
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# The value of a key of Penrik.INI's [Options] in WORK; 0 when it is not there.
penrik_option() {
    local value
    value=$(tr -d '\r' <"$WORK/Penrik.INI" 2>/dev/null | sed -n "s/^$1=//p" | tail -1)
    echo "${value:-0}"
}

penrik_start() {
    RECORDED=() MEMO_SEEN= _penrik_window=
    PENRIK_WINDOWS=$(penrik_option Windows) PENRIK_PAUSES=$(penrik_option Pauses)
    e2e_start "$WORK/Penrik.exe"
    PENRIK_PID=$E2E_PID
    e2e_driver find "$PENRIK" --class TForm1 --timeout 15000 >/dev/null ||
        e2e_fail "the Penrik window did not appear"
}

# $1 (optional): the Sparlo.exe to start, by default the build's.
sparlo_start() {
    e2e_start "${1:-Sparlo.exe}"
    SPARLO_PID=$E2E_PID
    e2e_driver find "$SPARLO" --class TForm1 --timeout 15000 >/dev/null ||
        e2e_fail "the Sparlo window did not appear"
}

# The condition that the memo holds the recorded lines once its pauses are left out.
_penrik_memo_unpaused() {
    local lines
    lines=$(e2e_driver text "$PENRIK" "$MEMO" | tr -d '\r' | grep -v '^(sleep [0-9]*)$') || true
    [[ $lines == "$(printf '%s\n' "${RECORDED[@]}")" ]] || { echo "$lines"; return 1; }
}

# Waits until the memo holds exactly the recorded lines (and, with Pauses, any pauses).
penrik_expect_memo() {
    local IFS=$'\n' text
    text=$(printf '%s\r\n' "${RECORDED[@]}")
    text=${text%$'\r'}
    if [[ $PENRIK_PAUSES != 0 ]]; then
        e2e_wait_until 5 "the memo does not hold the lines ${RECORDED[*]}" _penrik_memo_unpaused
        # The condition ran in a subshell of its own: the text it matched is read again here.
        MEMO_SEEN=$(e2e_driver text "$PENRIK" "$MEMO")
        return
    fi
    e2e_driver wait-text "$PENRIK" "$MEMO" "$text" --timeout 5000 ||
        e2e_fail "the memo does not hold the lines ${RECORDED[*]}"
    MEMO_SEEN=$text
}

# Adds a line to the expected recording and waits for it.
penrik_expect_line() {
    RECORDED+=("$1")
    penrik_expect_memo
}

# A key pressed and held until its line is recorded, then released (a release writes nothing).
penrik_key() {
    local vk=$1 line=$2
    e2e_driver key-down "$vk"
    penrik_expect_line "$line"
    e2e_driver key-up "$vk"
}

# The centre of a control, as "X Y".
control_centre() {
    local left top right bottom
    read -r left top right bottom < <(e2e_driver rect "$1" "$2")
    echo "$(((left + right) / 2)) $(((top + bottom) / 2))"
}

# A left click at the control of a window (of class TForm1), its press recorded before the
# button is let go.
penrik_click() {
    local x y left top
    read -r x y < <(control_centre "$1" "$2")
    e2e_driver mouse-down "$x" "$y"
    if [[ $PENRIK_WINDOWS == 1 ]]; then
        if [[ $_penrik_window != "$1" ]]; then
            RECORDED+=("(wait-window \"$1\" 10000)" "(activate-window \"$1\")"
                "(set-origin (get-window-x-pos) (get-window-y-pos))")
            _penrik_window=$1
        fi
        read -r left top _ < <(e2e_driver rect "$1" --class TForm1)
        x=$((x - left)) y=$((y - top))
    fi
    penrik_expect_line "(click $x $y \"l\")"
    e2e_driver mouse-up
}

# A click on one of Penrik's own buttons while it records: Penrik's own clicks are not part of
# the recording. Penrik is brought to the front first, as the user's click would bring it.
penrik_own_click() {
    local x y
    read -r x y < <(control_centre "$PENRIK" "$1")
    e2e_driver activate "$PENRIK" --class TForm1
    e2e_driver mouse-down "$x" "$y" --then mouse-up
}

# The save dialog: the path typed as its file name and confirmed.
penrik_save_as() {
    local path=$1
    e2e_driver find "" --class "#32770" --timeout 15000 >/dev/null ||
        e2e_fail "the save dialog did not appear"
    # The dialog fills its controls after it appears.
    e2e_driver settle "" --class "#32770" || e2e_fail "the save dialog did not settle"
    e2e_driver settext "" "Edit:1" --class "#32770" "$(windows_path "$path")" \
        --then activate "" --class "#32770" --then keys RETURN
}

# Waits until Penrik has ended with status 0.
penrik_expect_end() {
    e2e_driver wait-gone "$PENRIK" --class TForm1 --timeout 10000 ||
        e2e_fail "Penrik did not end"
    local status=0
    wait "$PENRIK_PID" || status=$?
    ((status == 0)) || e2e_fail "Penrik.exe ended with status $status"
}

# RECORDING: the recorded lines' bytes as the files hold them, each line followed by CR LF.
recording_text() {
    RECORDING=
    local line
    for line in "${RECORDED[@]}"; do RECORDING+=$line$'\r\n'; done
    # Pauses are as long as the test's steps took: the memo as last seen has them.
    [[ $PENRIK_PAUSES == 0 || -z $MEMO_SEEN ]] || RECORDING=${MEMO_SEEN%$'\r\n'}$'\r\n'
}

expect_file() {
    local what=$1 expected=$2 file=$3
    [[ -f $file ]] || e2e_fail "$what: no file $file"
    # The x keeps the file's final line end, which a command substitution would drop.
    e2e_expect_eq "$what" "${expected}x" "$(cat "$file"; printf x)"
}

# Sparlo and then Penrik, with Sparlo in front to be worked on.
penrik_start_on_sparlo() {
    sparlo_start
    penrik_start
    e2e_driver activate "$SPARLO" --class TForm1
}

# Clicks Sparlo's first edit on the page shown (Edit9) and types a capital H and an i into it.
penrik_record_hi() {
    penrik_click "$SPARLO" '#109'
    e2e_driver key-down SHIFT
    penrik_expect_line '(key "[Shift++]")'
    penrik_key H '(key "H")'
    e2e_driver key-up SHIFT
    penrik_expect_line '(key "[Shift--]")'
    penrik_key I '(key "I")'
}

# The memo's lines, one per output line (the memo's CR LF line ends made LF).
penrik_memo_lines() {
    e2e_driver text "$PENRIK" "$MEMO" | tr -d '\r'
}

# The condition that the memo holds $1 lines: prints what it holds when it does not.
penrik_memo_holds() {
    local count
    count=$(penrik_memo_lines | grep -c .) || true
    ((count == $1)) || { echo "the memo holds $count lines"; return 1; }
}
