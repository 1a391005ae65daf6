#!/usr/bin/env bash
# The Tolvex demo: the player Tolvex.exe runs under Wine on a virtual display; its start-up
# script drives the practice target Sparlo (fills its grid, passes one of its checks), and the
# result is shown as text and screenshots.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" windows

echo "== Tolvex.exe under Wine, driving Sparlo =="
(cd "$root/build/windows" && bash "$root/tests/e2e/with-rig.sh" bash "$root/scripts/demo/on-wine.sh")
