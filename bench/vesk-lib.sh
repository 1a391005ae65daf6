# shellcheck shell=bash
# What the benches that time vesk share; sourced with root set to the project's folder.
# VESK: the vesk timed (default the profile-guided release build, built when missing).

VESK=$(realpath -m "${VESK:-$root/build/native/bin/vesk}")
[[ -x "$VESK" ]] || bash "$root/scripts/build.sh" native >/dev/null

# Ends the bench unless GNU time is installed.
need_gnu_time() {
    [[ -x /usr/bin/time ]] || { echo "needs GNU time (apt-get install time)" >&2; exit 2; }
}

# The median of the numbers on standard input, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
