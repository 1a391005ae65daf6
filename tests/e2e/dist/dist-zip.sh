#!/usr/bin/env bash
# Packs the zip from this build, unzips it into a fresh folder and checks that the folder is a
# complete installation: every file, the texts as Windows editors expect them, and the sample
# start-up script running up to its menu with the folder's own vesk.exe.
set -euo pipefail
# shellcheck source=../e2e-lib.sh
source "$E2E_LIB"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)

zip=$(bash "$root/scripts/package.sh" "$E2E_BIN" "$E2E_OUT/pack") || e2e_fail "packing failed"
[[ $(basename "$zip") == Tolvex-0.88.zip ]] || e2e_fail "unexpected archive name: $zip"

expected=(Penrik.INI Penrik.exe Sparlo.exe Tolvex.INI Tolvex.MNU Tolvex.exe Tolvex.l vesk.exe)
for page in "$root"/docs/*.md; do expected+=("docs/$(basename "$page")"); done
e2e_expect_eq "files in the zip" "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)" \
    "$(unzip -Z1 "$zip" | LC_ALL=C sort)"

install=$E2E_OUT/install
rm -rf "$install"
mkdir -p "$install"
unzip -q "$zip" -d "$install"

[[ ! -s $install/Tolvex.MNU ]] || e2e_fail "Tolvex.MNU is not empty"
for text in Tolvex.l Tolvex.INI Penrik.INI; do
    iconv -f CP932 -t UTF-8 "$install/$text" >/dev/null || e2e_fail "$text is not Shift-JIS"
    lone=$(tr -d '\r' <"$install/$text" | wc -l)
    total=$(grep -c $'\r$' "$install/$text" || true)
    ((lone == total)) || e2e_fail "$text has line ends other than CR LF"
done
cmp -s <(iconv -f CP932 -t UTF-8 "$install/Tolvex.l" | tr -d '\r') "$root/dist/Tolvex.l" ||
    e2e_fail "Tolvex.l in the zip is not the converted sample"

# A recorded entry in the menu file, as Penrik appends it.
printf '%s\t(load "%s")\r\n\r\n' hello 'Z:\nowhere\hello.l' >"$install/Tolvex.MNU"

# With no reply for the menu the dry run stops where the menu waits: everything before it,
# reading the menu file and building *menu*, ran without an error.
status=0
(cd "$install" && e2e_run 60 "$install/vesk.exe" --dry-run --trace trace.txt Tolvex.l) \
    >"$E2E_OUT/vesk.out" 2>"$E2E_OUT/vesk.err" || status=$?
report=$(iconv -f CP932 -t UTF-8 "$E2E_OUT/vesk.err" 2>/dev/null || cat "$E2E_OUT/vesk.err")
case $status in
    3) ;;
    1) [[ $report == *"( open-menu )"* ]] || e2e_fail "the sample script failed before its menu: $report" ;;
    *) e2e_fail "vesk.exe Tolvex.l ended with status $status: $report" ;;
esac
echo "sample script ran to its menu (status $status): $report"
