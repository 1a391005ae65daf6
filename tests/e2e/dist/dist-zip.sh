#!/usr/bin/env bash
# Packs the zip from this build, unzips it into a fresh folder and checks that the folder is a
# complete installation: every file, the texts as Windows editors expect them, and the sample
# start-up script running a recorded menu entry and ending from its menu, with the folder's own
# vesk.exe.
set -euo pipefail
# shellcheck source=../e2e-lib.sh
source "$E2E_LIB"
# shellcheck source-path=SCRIPTDIR source=dist-lib.sh
source "$(dirname "$0")/dist-lib.sh"
root=$DIST_ROOT

dist_install
zip=$DIST_ZIP install=$DIST_HOME
[[ $(basename "$zip") == Tolvex-0.88.zip ]] || e2e_fail "unexpected archive name: $zip"

expected=(Penrik.INI Penrik.exe Sparlo.exe Tolvex.INI Tolvex.MNU Tolvex.exe Tolvex.l vesk.exe)
for page in "$root"/docs/*.md; do expected+=("docs/$(basename "$page")"); done
e2e_expect_eq "files in the zip" "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)" \
    "$(unzip -Z1 "$zip" | LC_ALL=C sort)"

[[ ! -s $install/Tolvex.MNU ]] || e2e_fail "Tolvex.MNU is not empty"
for text in Tolvex.l Tolvex.INI Penrik.INI; do
    iconv -f CP932 -t UTF-8 "$install/$text" >/dev/null || e2e_fail "$text is not Shift-JIS"
    lone=$(tr -d '\r' <"$install/$text" | wc -l)
    total=$(grep -c $'\r$' "$install/$text" || true)
    ((lone == total)) || e2e_fail "$text has line ends other than CR LF"
done
cmp -s <(iconv -f CP932 -t UTF-8 "$install/Tolvex.l" | tr -d '\r') "$root/dist/Tolvex.l" ||
    e2e_fail "Tolvex.l in the zip is not the converted sample"

# A recorded macro and its entry in the menu file, in Penrik's form (the path relative here).
printf '(key "hi")\r\n' >"$install/hello.l"
printf '%s\t(load "hello.l")\r\n\r\n' hello >"$install/Tolvex.MNU"

# The dry run clicks the recorded entry (the first item) of the menu the script shows, which
# types its keys: the whole start-up script runs without an error, and its hotkey would be
# registered. The menu holds the recorded entry and the sample's five items.
status=0
(cd "$install" && e2e_run 60 "$install/vesk.exe" --dry-run --trace trace.txt \
    --reply 0 Tolvex.l) >"$E2E_OUT/vesk.out" 2>"$E2E_OUT/vesk.err" || status=$?
report=$(iconv -f CP932 -t UTF-8 "$E2E_OUT/vesk.err" 2>/dev/null || cat "$E2E_OUT/vesk.err")
((status == 0)) || e2e_fail "vesk.exe Tolvex.l ended with status $status: $report"
# The keys are followed by the sample's pacing (autosleep), which recorded macros rely on.
trace=$(tr -d '\r' <"$install/trace.txt")
[[ $trace == *$'key 72 down\nkey 72 up\nkey 73 down\nkey 73 up\nsleep 100\n'* ]] ||
    e2e_fail "the recorded entry did not type its keys, paced: $trace"
[[ $trace == *$'\nhotkey Ctrl+Alt+M' ]] || e2e_fail "the sample's hotkey is not registered: $trace"
echo "the sample script ran the recorded entry and would register Ctrl+Alt+M"

# A Tolvex.MNU saved with LF line ends (an editor's choice) gives the same menu: its second
# entry (the second item) types its own keys.
printf '(key "j")\r\n' >"$install/second.l"
printf '%s\t(load "hello.l")\n\n%s\t(load "second.l")\n' hello second >"$install/Tolvex.MNU"
status=0
(cd "$install" && e2e_run 60 "$install/vesk.exe" --dry-run --trace trace-lf.txt \
    --reply 1 Tolvex.l) >"$E2E_OUT/vesk-lf.out" 2>"$E2E_OUT/vesk-lf.err" || status=$?
((status == 0)) || e2e_fail "vesk.exe Tolvex.l with an LF Tolvex.MNU ended with status $status"
trace=$(tr -d '\r' <"$install/trace-lf.txt")
[[ $trace == *$'key 74 down\nkey 74 up\nsleep 100\n'* ]] ||
    e2e_fail "the second entry of an LF Tolvex.MNU did not type its keys: $trace"
echo "a Tolvex.MNU with LF line ends gave the same menu"
