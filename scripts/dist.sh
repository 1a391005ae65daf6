#!/usr/bin/env bash
# Builds the distribution build/dist/Tolvex-<version>.zip: the four programs, the sample
# start-up script Tolvex.l, commented Tolvex.INI and Penrik.INI, an empty Tolvex.MNU and the
# manual. Installs and builds what is missing first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" windows
zip=$(bash "$root/scripts/package.sh" "$root/build/windows/bin" "$root/build/dist")
echo "== $zip"
unzip -l "$zip"
