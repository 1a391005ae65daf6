# Every program carries the same manifest (per-monitor DPI awareness, version 6 common controls),
# and each window runs per-monitor aware: its coordinates are the screen's pixels. (This Wine
# gives every screen one DPI, so a window is never moved to a screen of another; the prefix's
# LogPixels, set while the rig runs, does not reach new processes either.)
set -euo pipefail
source "$E2E_LIB"

# The manifest with the program's own name and description taken out.
common_part() {
    e2e_wine "$E2E_BIN/dpi_check.exe" manifest "$1" | tr -d '\r' |
        grep -v '<assemblyIdentity type="win32" name="Tolvex\.\|<description>'
}
reference=$(common_part "$E2E_BIN/Tolvex.exe")
grep -q 'PerMonitorV2' <<<"$reference" || e2e_fail "Tolvex.exe's manifest has no per-monitor awareness"
grep -q 'Microsoft.Windows.Common-Controls" version="6.0.0.0"' <<<"$reference" ||
    e2e_fail "Tolvex.exe's manifest asks for no version 6 common controls"
for program in Penrik.exe Sparlo.exe vesk.exe; do
    e2e_expect_eq "$program's manifest" "$reference" "$(common_part "$E2E_BIN/$program")"
done

window_dpi() { e2e_wine "$E2E_BIN/dpi_check.exe" window "$1" | tr -d '\r'; }
mkdir -p "$E2E_OUT/app"
cp "$E2E_BIN/Tolvex.exe" "$E2E_BIN/Penrik.exe" "$E2E_OUT/app/"
check_program() {  # exe, title, class, expected answer
    e2e_start "$1"
    e2e_driver find "$2" --class "$3" --timeout 15000 >/dev/null || e2e_fail "$2 did not show"
    e2e_expect_eq "$2: DPI awareness" "$4" "$(window_dpi "$2")"
    e2e_driver close "$2"
    e2e_driver wait-gone "$2" --timeout 10000 || e2e_fail "$2 did not close"
}
check_program Sparlo.exe Dummy TForm1 "awareness 2 dpi 96"
check_program "$E2E_OUT/app/Penrik.exe" "Penrik V0.21b" TForm1 "awareness 2 dpi 96"
check_program "$E2E_OUT/app/Tolvex.exe" "Tolvex V0.88" TForm_SG "awareness 2 dpi 96"

# What a form does when it is moved to a screen of 144 DPI (WM_DPICHANGED sent in its own
# process, as Windows sends it): the suggested bounds, and its controls, their font and a grid's
# rows one and a half times as large.
e2e_expect_eq "a form moved from 96 to 144 DPI" \
    "before: form 100 100 300 200 / edit 10 20 120 24 font -12 / grid row 24
after: form 150 150 450 300 / edit 15 30 180 36 font -18 / grid row 36" \
    "$(e2e_run 30 dpi_scaling_check.exe | tr -d '\r')"
