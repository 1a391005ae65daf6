#!/usr/bin/env bash
# Writes a UTF-8 text file as Windows users' editors expect it: Shift-JIS, CR LF line ends.
#   windows-text.sh SOURCE TARGET
set -euo pipefail
source=${1:?usage: windows-text.sh SOURCE TARGET}
target=${2:?usage: windows-text.sh SOURCE TARGET}
# A line end already CR LF stays one CR LF; an unmappable character fails the conversion.
iconv -f UTF-8 -t CP932 "$source" | sed 's/\r$//; s/$/\r/' > "$target.part"
mv "$target.part" "$target"
