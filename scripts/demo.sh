#!/usr/bin/env bash
# The Tolvex demo: a macro fills the practice target's grid for real, under Wine on a virtual
# display, and the result is shown as a screenshot and as the grid's text. Before that, the
# same macro runs in vesk's dry run, which prints every key it would press.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
macro="$root/scripts/demo/fill-grid.l"

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" native
bash "$root/scripts/build.sh" windows

echo "== 1. Dry run: what the macro would do (first lines of the trace) =="
trace="$root/build/native/demo-trace.txt"
records=$("$root/build/native/bin/vesk" --dry-run --window "Dummy@208,71,352,377" \
    --trace "$trace" --print "$macro")
echo "The macro's value (records entered): $records"
head -n 12 "$trace"
echo "... $(wc -l <"$trace") actions in all, traced in $trace"

echo "== 2. For real: Sparlo under Wine, filled by vesk.exe =="
(cd "$root/build/windows" && bash "$root/tests/e2e/with-rig.sh" bash "$root/scripts/demo/on-wine.sh" "$macro")
