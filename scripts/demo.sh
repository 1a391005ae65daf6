#!/usr/bin/env bash
# The Tolvex demo, a user's first journey under Wine on a virtual display: the distribution zip
# unzipped into an empty folder, a recording made with Penrik on the practice target Sparlo,
# Tolvex.exe's sample menu listing it, and its replay bringing a fresh Sparlo to the same state.
# Each step is told as it happens, with screenshots.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" windows

echo "== Record with Penrik, choose from Tolvex's menu, replay on Sparlo (under Wine) =="
bash "$root/tests/e2e/harness.sh" --name demo --bin "$root/build/windows/bin" \
    --out "$root/build/windows/demo-journey" --limit 300 "$root/tests/e2e/dist/journey.sh"
