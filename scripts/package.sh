#!/usr/bin/env bash
# Packs built Windows programs, the sample files of dist/ and the manual into
# OUT/Tolvex-<version>.zip, whose unzipped folder is a complete installation.
#   package.sh BIN OUT     BIN: the folder holding the .exe files (build/windows/bin)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:?usage: package.sh BIN OUT}
out=${2:?usage: package.sh BIN OUT}

version=$(sed -n 's/.*AppTitle = "Tolvex V\([0-9.]*\)".*/\1/p' "$root/session/PlayerState.h")
[[ -n $version ]] || { echo "package.sh: no version in session/PlayerState.h" >&2; exit 1; }
programs=(Tolvex.exe Penrik.exe Sparlo.exe vesk.exe)
windows_texts=(Tolvex.l Tolvex.INI Penrik.INI)

for program in "${programs[@]}"; do
  [[ -f $bin/$program ]] || { echo "package.sh: $bin/$program has not been built" >&2; exit 1; }
done

stage="$out/Tolvex-$version"
zip="$out/Tolvex-$version.zip"
rm -rf "$stage" "$zip"
mkdir -p "$stage/docs"
for program in "${programs[@]}"; do cp "$bin/$program" "$stage/"; done
for text in "${windows_texts[@]}"; do
  bash "$root/scripts/windows-text.sh" "$root/dist/$text" "$stage/$text"
done
: > "$stage/Tolvex.MNU"
cp "$root"/docs/*.md "$stage/docs/"

# Fixed times and sorted names: the same inputs give the same archive.
(cd "$stage" && export TZ=UTC &&
   find . -type f -exec touch -d '2026-01-01 00:00:00' {} + &&
   find . -type f | sed 's|^\./||' | LC_ALL=C sort | zip -q -X -D "$zip" -@)
echo "$zip"
