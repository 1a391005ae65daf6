#!/usr/bin/env bash
# A day of replays in one session: the sample start-up script (dist/Tolvex.l) with a menu file
# of one recording, its menu shown 2,000 times (once by the sample, then as its hotkey would)
# and clicked by --reply, every pick loading the 400-line recording again, then the sample's
# last item ends the player. Run by `vesk --dry-run` from a folder of its own, as the
# installation is laid out.
#   long-session.sh VESK ROOT
set -euo pipefail
export LC_ALL=C
vesk=$1 root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$vesk" "$work/vesk"
iconv -f UTF-8 -t CP932 "$root/dist/Tolvex.l" | sed 's/$/\r/' >"$work/Tolvex.l"
printf 'recording\t(load (concat (get-exedir) "recording.l"))\r\n' >"$work/Tolvex.MNU"
for ((line = 1; line <= 400; line++)); do
  if ((line % 2)); then printf '(key "line %d[RET]")\r\n' "$line"; else printf '(click %d 200 "l")\r\n' "$line"; fi
done >"$work/recording.l"
# The sample shows its menu once; each press of its hotkey Ctrl+Alt+M would show it again.
printf '(load (concat (get-exedir) "Tolvex.l"))\r\n(dotimes (i 2000) (show-menu))\r\n' >"$work/session.l"
replies=()
for ((pick = 0; pick < 2000; pick++)); do replies+=(--reply 0); done
replies+=(--reply 5)  # the sample's last item: Tolvex を終了
cd "$work"
status=0
./vesk --dry-run --trace trace.txt "${replies[@]}" session.l >out.txt 2>err.txt || status=$?
if ((status != 0)); then
  echo "vesk ended with status $status: $(iconv -f CP932 -t UTF-8 err.txt)" >&2
  exit 1
fi
replayed=$(grep -c '^move 400 200$' trace.txt || true)
if ((replayed != 2000)); then
  echo "the recording's last click was traced $replayed times, not 2000" >&2
  exit 1
fi
