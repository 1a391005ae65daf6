# Shared steps of the Sparlo end-to-end tests; sourced after "$E2E_LIB".
# Controls are addressed by the ids of practice/SparloIds.h: Edit<N> is #10N or #1NN,
# Button<N> #20N, CheckBox<N> #30N, RadioButton<N> #31N, Memo1 #401, StringGrid1 #501.

readonly FORM=Dummy
readonly PAGES='#10'

# The new form takes the focus a moment after it shows (under Wine from the X server): keys sent
# before that are lost, so it settles and is brought forward first.
sparlo_start() {
    e2e_start Sparlo.exe
    e2e_driver find "$FORM" --class TForm1 --timeout 10000 >/dev/null ||
        e2e_fail "the Sparlo window (class TForm1) did not appear"
    e2e_driver settle "$FORM" --class TForm1 --timeout 10000 || e2e_fail "the form did not settle"
    e2e_driver activate "$FORM"
}

# True when the control is shown (its page is the one in front); otherwise says what it is.
_sparlo_shown() {
    local line
    line=$(e2e_driver children "$FORM" | grep " $1 ") || { echo "no control $1"; return 1; }
    [[ $line == *" visible"* ]] || { echo "$line"; return 1; }
}

# Waits up to 5 s for the control to be shown: keys that turn a page are on their way.
sparlo_expect_visible() {
    e2e_wait_until 5 "control $1 is not visible" _sparlo_shown "$1"
}

# Ctrl+Tab N times (negative: Ctrl+Shift+Tab), then checks that the control is shown.
sparlo_turn() {
    local steps=$1 expect_id=$2 i chord=CTRL+TAB
    ((steps < 0)) && chord=CTRL+SHIFT+TAB steps=$((-steps))
    for ((i = 0; i < steps; i++)); do e2e_driver keys "$chord"; done
    sparlo_expect_visible "$expect_id"
}

# A screenshot once the form, uncovered by a closed box or turned to another page, has been
# painted again.
sparlo_screenshot() {
    e2e_driver settle "$FORM" --class TForm1 --timeout 10000 || e2e_fail "the form did not settle"
    e2e_screenshot "$1"
}

sparlo_click() { e2e_driver click-control "$FORM" "$1"; }

# Clicks into an edit, empties it with keys (unless told it is empty) and types the (ASCII) text.
sparlo_type() {
    local id=$1 text=$2 empty=${3:-}
    sparlo_click "$id"
    [[ $empty == empty ]] || e2e_driver keys END,SHIFT+HOME,DELETE
    [[ -z $text ]] || e2e_driver type "$text"
}

sparlo_expect_text() { e2e_expect_text "$1" "$FORM" "$2" "$3"; }

# Waits for the message box, checks its caption and text byte for byte and that OK is its only
# button, and leaves its handle in BOX.
BOX=
_sparlo_find_box() {
    local what=$1 caption=$2 text=$3 listing
    BOX=$(e2e_driver find "$caption" --class "#32770") ||
        e2e_fail "$what: no message box titled \"$caption\""
    e2e_expect_eq "$what: box caption" "$(e2e_sjis "$caption")" "$(e2e_driver text "hwnd:$BOX")"
    # One listing gives the text (the static #65535) and the buttons.
    listing=$(e2e_driver children "hwnd:$BOX")
    e2e_expect_eq "$what: box text" "$(e2e_sjis "$text")" \
        "$(LC_ALL=C sed -n 's/^Static:[0-9]* #65535\( -\{0,1\}[0-9]*\)\{4\} visible //p' <<<"$listing")"
    e2e_expect_eq "$what: buttons of the box" "#1" \
        "$(LC_ALL=C sed -n 's/^Button:[0-9]* \(#[0-9]*\) .*/\1/p' <<<"$listing")"
}

_sparlo_close_box() {
    local what=$1
    e2e_driver click-control "hwnd:$BOX" "#1"
    e2e_driver wait-gone "" --class "#32770" --timeout 3000 ||
        e2e_fail "$what: a message box is still open after OK"
}

# Clicks the button and expects exactly one box with that caption and text; closes it with OK.
sparlo_press_expect() {
    local button=$1 caption=$2 text=$3 what="$1 -> $3"
    sparlo_click "$button"
    _sparlo_find_box "$what" "$caption" "$text"
    _sparlo_close_box "$what"
}

# As sparlo_press_expect for a step that ends the program: the form stays until the box is
# closed and is gone afterwards, with exit status 0.
sparlo_press_expect_end() {
    local button=$1 caption=$2 text=$3 what="$1 -> $3"
    sparlo_click "$button"
    _sparlo_find_box "$what" "$caption" "$text"
    e2e_driver find "$FORM" --timeout 500 >/dev/null || e2e_fail "$what: the form ended before OK"
    e2e_driver click-control "hwnd:$BOX" "#1"
    e2e_driver wait-gone "$FORM" --timeout 5000 || e2e_fail "$what: the program did not end"
    local status=0
    wait "$E2E_PID" || status=$?
    ((status == 0)) || e2e_fail "$what: Sparlo.exe exited with status $status"
}
