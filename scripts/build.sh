#!/usr/bin/env bash
# Configures (once) and builds one of the trees into build/<tree>.
#   native  - Linux release build: vesk and the portable libraries, link-time optimised and
#             profile-guided (GCC): the first build also builds an instrumented vesk and
#             trains it on bench/train*.lisp. Linked statically: a script's whole run is a
#             few milliseconds, and loading and relocating shared libraries took a fifth of it
#   asan    - Linux build with AddressSanitizer + UBSan, warnings as errors: the unit tests
#   plain   - the asan tree without form plans, and only the parts that evaluate Lisp: its
#             suites check that planned and plain evaluation agree
#   windows - mingw-w64 cross build of the Windows programs and the end-to-end tests
#   fuzz    - clang build of the libFuzzer targets (tests/fuzz) and the libraries they use
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree=${1:?usage: build.sh native|asan|plain|windows|fuzz}
dir="$root/build/$tree"

case "$tree" in
  native)  args=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
                 -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON -DCMAKE_EXE_LINKER_FLAGS=-static) ;;
  asan)    args=(-DCMAKE_BUILD_TYPE=Debug -DTOLVEX_SANITIZE=ON -DTOLVEX_WERROR=ON) ;;
  plain)   args=(-DCMAKE_BUILD_TYPE=Debug -DTOLVEX_SANITIZE=ON -DTOLVEX_WERROR=ON
                 -DTOLVEX_FORM_PLANS=OFF
                 "-DTOLVEX_COMPONENTS=jstring;fileio;ini;host;lisp;session;automation;tools/vesk") ;;
  windows) args=(-DCMAKE_BUILD_TYPE=Release -DTOLVEX_WERROR=ON
                 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake") ;;
  fuzz)    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14
                 -DTOLVEX_FUZZ=ON -DBUILD_TESTING=OFF
                 "-DTOLVEX_COMPONENTS=jstring;fileio;ini;host;lisp;session;automation;tools/vesk") ;;
  *) echo "unknown tree: $tree" >&2; exit 2 ;;
esac

trained="$dir/profile/trained"
if [[ $tree == native && ! -f "$trained" ]]; then
  rm -rf "$dir/profile"
  cmake -S "$root" -B "$dir" "${args[@]}" -DTOLVEX_PROFILE=generate >/dev/null
  cmake --build "$dir" --parallel "$(nproc)" --target vesk
  "$dir/bin/vesk" --print "$root/bench/train.lisp" >/dev/null
  # Reading counts too (a macro file is read at every start): enough runs that the reader
  # is not taken for rarely used code.
  for ((run = 0; run < 30; run++)); do
    "$dir/bin/vesk" "$root/bench/train-reader.lisp" >/dev/null
  done
  touch "$trained"
  cmake -S "$root" -B "$dir" -DTOLVEX_PROFILE=use >/dev/null
elif [[ ! -f "$dir/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$dir" "${args[@]}" >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)"
