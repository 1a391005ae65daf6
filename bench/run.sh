#!/usr/bin/env bash
# Times vesk on the reference workloads, side by side with newLISP and Lua 5.4 when they are
# installed (apt-get install newlisp lua5.4). Each command runs as a whole process: WARMUP
# uncounted runs, then RUNS counted ones; the table gives the median wall and user seconds and
# the median peak memory, and checks every run's output against the expected checksum.
# The default vesk is the profile-guided release build (scripts/build.sh native).
#
#   bench/run.sh                 B0-B4 (B4: one `vesk reader-input.lisp`, a load of 3,892 cells)
#                                and the workloads of bench/workloads (B2 is the fib one):
#                                tak, collatz, form (a 10,000-line CSV, made here), regex (one
#                                fixed pattern matched 200,000 times; no Lua twin), jwalk and
#                                jwalk2 (a Japanese text walked at N and 2N characters, vesk only),
#                                split and split2 (split-string over 262,144 and 524,288 fields,
#                                vesk only)
#   bench/run.sh b1 tak          only those
#   RUNS=5 WARMUP=1 (defaults)   BENCH=/path/to/bench (default ../shared/bench beside the project)
#   VESK=/path/to/vesk           default: build/native/bin/vesk, built by scripts/build.sh native
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
BENCH=$(realpath -m "${BENCH:-$root/../shared/bench}")
RUNS=${RUNS:-5}
WARMUP=${WARMUP:-1}
benches=${*:-b0 b1 b2 b3 b4 tak collatz form regex jwalk jwalk2 split split2}
WORK=$root/bench/workloads

source "$root/bench/vesk-lib.sh"
need_gnu_time
peers=(vesk)
command -v newlisp >/dev/null && peers+=(newlisp)
command -v lua5.4 >/dev/null && peers+=(lua5.4)

command_for() {  # peer bench -> command line
  case "$1:$2" in
    vesk:b4)    echo "$VESK $BENCH/reader-input.lisp" ;;
    vesk:jwalk2|vesk:split2) echo "$VESK --print $tmp/$2.lisp" ;;
    vesk:b?)    echo "$VESK --print $BENCH/vesk/$2.lisp" ;;
    vesk:*)     echo "$VESK --print $WORK/vesk/$2.lisp" ;;
    newlisp:b?) echo "newlisp $BENCH/newlisp/$2.lsp" ;;
    newlisp:*)  echo "newlisp $WORK/newlisp/$2.lsp" ;;
    lua5.4:b?)  echo "lua5.4 $BENCH/lua/$2.lua" ;;
    lua5.4:*)   echo "lua5.4 $WORK/lua/$2.lua" ;;
  esac
}

expected() {  # peer bench -> output, blanks squeezed
  case "$1:$2" in
    vesk:b4) echo "" ;;
    *:b0) echo 0 ;; *:b1) echo 4095 ;; *:b2) echo 3928360 ;; *:b3) echo 344616 ;;
    *:b4) echo "150 3339 553 1000" ;;
    *:tak) echo 140 ;; *:collatz) echo 2864311 ;; *:form) echo 2395000 ;; *:regex) echo 200000 ;;
    *:jwalk) echo 3847 ;; *:jwalk2) echo 7693 ;;
    *:split) echo 262144 ;; *:split2) echo 524288 ;;
  esac
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The workloads' inputs: form.csv in the folder every command runs in, jwalk and split at twice
# their sizes.
bash "$WORK/form-csv.sh" >"$tmp/form.csv"
sed 's/(jwalk 50000)/(jwalk 100000)/' "$WORK/vesk/jwalk.lisp" >"$tmp/jwalk2.lisp"
sed 's/(split-fields 18)/(split-fields 19)/' "$WORK/vesk/split.lisp" >"$tmp/split2.lisp"
cd "$tmp"
printf '| bench | program | wall s | user s | peak MiB | output |\n|---|---|---|---|---|---|\n'
for b in $benches; do
  for p in "${peers[@]}"; do
    # B4 is vesk's own: one load in a fresh process (the peers' b4 parses 1,000 times); the
    # Japanese walk and the split are too: they time vesk at N against vesk at 2N.
    [[ ($b == b4 || $b == jwalk* || $b == split*) && $p != vesk ]] && continue
    [[ $b == regex && $p == lua5.4 ]] && continue
    read -r -a cmd <<<"$(command_for "$p" "$b")"
    want=$(expected "$p" "$b")
    : >"$tmp/times"
    ok=ok
    for ((i = 1; i <= WARMUP + RUNS; i++)); do
      # Each run twice: bare, timed by the shell's microsecond clock (wall; GNU time's own
      # start-up and its 10 ms steps would swamp B0 and B4), then under GNU time (user, peak).
      start=$EPOCHREALTIME
      "${cmd[@]}" </dev/null >"$tmp/out" 2>"$tmp/err" || ok="exit $?"
      stop=$EPOCHREALTIME
      /usr/bin/time -f '%U %M' -o "$tmp/t" "${cmd[@]}" </dev/null >"$tmp/out2" 2>"$tmp/err" ||
        ok="exit $?"
      for out in "$tmp/out" "$tmp/out2"; do
        got=$(tr -s ' \t\r\n' '    ' <"$out" | sed 's/^ *//; s/ *$//')
        [[ "$got" == "$want" ]] || ok="got '$got', want '$want'"
      done
      if ((i > WARMUP)); then
        echo "$(awk -v a="$start" -v b="$stop" 'BEGIN {printf "%.4f", b - a}') $(tail -1 "$tmp/t")" \
          >>"$tmp/times"
      fi
    done
    wall=$(cut -d' ' -f1 "$tmp/times" | median)
    user=$(cut -d' ' -f2 "$tmp/times" | median)
    peak=$(cut -d' ' -f3 "$tmp/times" | median | awk '{printf "%.1f", $1 / 1024}')
    printf '| %s | %s | %s | %s | %s | %s |\n' "$b" "$p" "$wall" "$user" "$peak" "$ok"
  done
done
