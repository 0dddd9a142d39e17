#!/usr/bin/env bash
# Builds the fuzz targets of the scan data readers with clang, seeds them with phantom files of
# every format and runs each for a while.
# Usage: viewer/data/fuzz/run-fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#   ZEP_FUZZ_BUILD  the build folder (default build-fuzz/; ./test uses its sanitizer tree build-asan/);
#                   configured here when it has no build.ninja yet
#   ZEP_FUZZ_SEEDS  0: start from the corpus alone, without the phantom seeds (to compare coverage)
# Corpora are kept in BUILD/fuzz-corpus/<target>/, the seeds are made anew in BUILD/fuzz-seeds/<target>/,
# crash files go to BUILD/fuzz-crashes/. The last line per target is libFuzzer's coverage (cov:).
set -eu
root=$(cd "$(dirname "$0")/../../.." && pwd)
seconds=${1:-60}
shift || true
targets=${*:-fuzz_scanfile fuzz_series fuzz_pointfile fuzz_patientlog fuzz_inifile fuzz_seriespreview}
build=${ZEP_FUZZ_BUILD:-$root/build-fuzz}

command -v clang++ >/dev/null || { echo "run-fuzz.sh: clang++ is needed" >&2; exit 1; }
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DZEP_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# shellcheck disable=SC2086
cmake --build "$build" -- -j"$(nproc)" zeptool $targets

# The longest input each target reads, so that whole headers and the slots behind them are
# reached: a scan file's header and its slots behind the samples up to the second scan's header
# of an X pair; an old series' first block up to its second group of values (393475); a point
# file of 10000 points; patient logs and INI files of some size. One selector byte comes first
# (two for the series preview).
max_len() {
  case "$1" in
    fuzz_scanfile) echo 14000 ;;
    fuzz_series) echo 393476 ;;
    fuzz_seriespreview) echo 393477 ;;
    fuzz_pointfile) echo 80013 ;;
    *) echo 65536 ;;
  esac
}

# ---- seeds: phantom files of every format, laid out as each target takes its bytes ----
seeds=$build/fuzz-seeds
phantoms=$seeds/phantoms
zeptool() { ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$build/bin/zeptool" "$@" >/dev/null; }
byte() { printf "\\x$(printf %02x "$1")"; }
# little-endian 32-bit integers
ints() { local v; for v in "$@"; do printf "\\x$(printf %02x $((v & 255)))\\x$(printf %02x $(((v >> 8) & 255)))\\x$(printf %02x $(((v >> 16) & 255)))\\x$(printf %02x $(((v >> 24) & 255)))"; done; }

make_seeds() {
  rm -rf "$seeds"
  mkdir -p "$phantoms"
  local t
  for t in fuzz_scanfile fuzz_series fuzz_pointfile fuzz_patientlog fuzz_inifile fuzz_seriespreview; do
    mkdir -p "$seeds/$t"
  done
  # fuzz_scanfile: the selector picks the listed size (index into its table), bit 0x20 the X
  # companion; the payload is the header (4359 bytes), then the file from 397575 on.
  local format index f
  for entry in d4w-v1:0 d4w-v2:1 d4w-v3:2 d4w-v4:3 d4w-v5:4 d4w-v6:4 d4w-v7:5 d4w-v8:6 d4w:6 xpair:7 raw16:8 \
               old131306:9 old131307:10 old131607:11 old393719:12; do
    format=${entry%%:*}
    index=${entry##*:}
    f=$phantoms/$format.d4w
    zeptool phantom "$f" --format "$format" --seed 3 --name "Müller" --diag "Kontrolle"
    { byte "$index"; head -c 4359 "$f"; tail -c +397576 "$f" | head -c $(($(max_len fuzz_scanfile) - 4360)); } \
      > "$seeds/fuzz_scanfile/$format"
  done
  zeptool phantom "$phantoms/pair.d4w" --format d4w --x --log "Dr. Weiß" --log-diag "Narbe"
  { byte $((6 | 0x20)); head -c 4359 "$phantoms/pair.d4wX"; tail -c +397576 "$phantoms/pair.d4wX"; } \
    > "$seeds/fuzz_scanfile/x-companion"
  # fuzz_series and fuzz_seriespreview: the selector picks the listed size, bit 0x10 the first
  # slice only; the preview's second byte is the C-view depth / 4. The payload is the file.
  for entry in 3d4:0:10 3d4:1:20 3d-old131307:3:10 3d-old393419:5:10 3d-old393679:6:10; do
    IFS=: read -r format index slices <<<"$entry"
    f=$phantoms/$format-$slices.3d4
    zeptool phantom "$f" --format "$format" --slices "$slices" --seed 5
    for first in 0 16; do
      { byte $((index | first)); head -c $(($(max_len fuzz_series) - 1)) "$f"; } > "$seeds/fuzz_series/$format-$slices-$first"
      { byte $((index | first)); byte 60; head -c $(($(max_len fuzz_seriespreview) - 2)) "$f"; } \
        > "$seeds/fuzz_seriespreview/$format-$slices-$first"
    done
  done
  # fuzz_patientlog and fuzz_inifile: the patient log of a phantom scan, and the settings file
  # of the main program as it saves it.
  cp "$phantoms/pair.d4w.log" "$seeds/fuzz_patientlog/log"
  cp "$phantoms/pair.d4w.log" "$seeds/fuzz_inifile/log"
  ZEP_HOME="$phantoms/home" zeptool settings --save
  cp "$phantoms/home/config/zep4100_cfg.ini" "$seeds/fuzz_inifile/settings"
  # fuzz_pointfile: the selector's bit 0 writes an old (".poly"), bit 1 a new (".2poly") file.
  { byte 1; ints 2 10 20 30 40 50 60; } > "$seeds/fuzz_pointfile/old"
  { byte 2; ints 3 1000 1000 1 2 3 4 5 6 7 8; } > "$seeds/fuzz_pointfile/new"
  { byte 3; ints 0 977 1302 100 200; } > "$seeds/fuzz_pointfile/both"
}

if [ "${ZEP_FUZZ_SEEDS:-1}" != 0 ]; then make_seeds; fi

status=0
mkdir -p "$build/fuzz-crashes"
summary=""
for target in $targets; do
  corpus=$build/fuzz-corpus/$target
  mkdir -p "$corpus"
  seed_dir=()
  [ -d "$seeds/$target" ] && [ "${ZEP_FUZZ_SEEDS:-1}" != 0 ] && seed_dir=("$seeds/$target")
  echo "== $target ($seconds s, max_len $(max_len "$target"))"
  log=$build/fuzz-crashes/$target.log
  if ! ASAN_OPTIONS=detect_leaks=0:abort_on_error=0 QT_QPA_PLATFORM=offscreen "$build/fuzz/$target" "$corpus" "${seed_dir[@]}" \
       -max_total_time="$seconds" -max_len="$(max_len "$target")" -rss_limit_mb=4096 -timeout=60 \
       -artifact_prefix="$build/fuzz-crashes/$target-" -print_final_stats=1 >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "!! $target found a problem; see $build/fuzz-crashes/" >&2
    status=1
  fi
  final=$(grep -o 'cov: [0-9]* ft: [0-9]* corp: [0-9]*/[0-9]*[a-zA-Z]*' "$log" | tail -n 1 || true)
  inited=$(grep -o 'INITED cov: [0-9]*' "$log" | head -n 1 | sed 's/INITED //' || true)
  summary+="$target: $final (at start, with the corpus loaded: $inited)"$'\n'
done
printf '%s' "$summary"
exit $status
