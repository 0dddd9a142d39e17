#!/usr/bin/env bash
# Builds the fuzz targets of the scan data readers with clang and runs each for a while.
# Usage: viewer/data/fuzz/run-fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
# Corpora and crash files are kept in build-fuzz/fuzz-corpus/<target>/ and build-fuzz/fuzz-crashes/.
set -eu
root=$(cd "$(dirname "$0")/../../.." && pwd)
seconds=${1:-60}
shift || true
targets=${*:-fuzz_scanfile fuzz_series fuzz_pointfile fuzz_patientlog}
build=$root/build-fuzz

command -v clang++ >/dev/null || { echo "run-fuzz.sh: clang++ is needed" >&2; exit 1; }
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DZEP_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j2 --target $targets

status=0
mkdir -p "$build/fuzz-crashes"
for target in $targets; do
  corpus=$build/fuzz-corpus/$target
  mkdir -p "$corpus"
  echo "== $target ($seconds s)"
  # max_len covers a scan file's header and the slots behind its samples.
  if ! ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$build/fuzz/$target" "$corpus" \
       -max_total_time="$seconds" -max_len=12000 -rss_limit_mb=4096 -artifact_prefix="$build/fuzz-crashes/$target-" \
       -print_final_stats=1; then
    echo "!! $target found a problem; see $build/fuzz-crashes/" >&2
    status=1
  fi
done
exit $status
