#!/usr/bin/env bash
# Measures the acquisition program on the scanner simulator:
#   1. CPU of zep4100scan_115 while idle and while scanning (% of one core, from /proc; the
#      simulator runs inside the program, through libHRX.so, and is counted with it);
#   2. the line timing of 100 passes at the default pass time with the other core(s) loaded,
#      with the timing thread's priority raised as the program does, and without;
#   3. drawing the live image against a memcpy of its bitmap.
# Usage: scan/bench/measure-acquisition.sh [BUILD_DIR]   (default: build)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
bin=$build/bin
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

mkdir -p "$home/config" "$home/Data"
cp "$bin"/zepini*.ovl "$home/" 2>/dev/null || true
head -c 402767 /dev/zero > "$home/Data/scan.d4w"
printf '[Misc]\r\nADBoardType=115\r\n[ScanIn]\r\nPicFileName=%s\r\nApplSN=B\r\n' "$home/Data/scan.d4w" \
  > "$home/config/zep4100_cfg.ini"
printf '[B]\r\nPostTrigger=11\r\n' > "$home/config/appl_cal.cfg"

ticks=$(getconf CLK_TCK)
# cpu PID SECONDS: utime + stime of the process over SECONDS, as % of one core.
cpu() {
  local pid=$1 seconds=$2 a b
  a=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$seconds"
  b=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  awk -v d=$((b - a)) -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * d / t / s }'
}

# run COMMANDS: starts the program on the simulator, gives the simulator COMMANDS once it has
# started, lets it settle, measures 10 s, ends it.
run() {
  local control=$home/sim-control
  rm -f "$control"
  ZEP_HOME=$home HRX_DEVICE=simulator HRX_SIM_CONTROL=$control QT_QPA_PLATFORM=offscreen \
    XDG_RUNTIME_DIR=$home "$bin/zep4100scan_115" >/dev/null 2>&1 &
  local pid=$!
  sleep 2
  [ -n "$1" ] && echo "$1" >> "$control"
  sleep 2
  local result
  result=$(cpu "$pid" 10)
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$result"
}

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "CPU idle:     $(run '') % of one core"
# An applicator button seen by the start timer starts the scan.
echo "CPU scanning: $(run 'button 1') % of one core"

echo "line timing, 100 passes of 400 ms, other core loaded, timing thread raised:"
"$build/bench/bench_acquisition_passes" --passes 100 --load $(( $(nproc) - 1 > 0 ? $(nproc) - 1 : 1 ))
echo "the same without raising the timing thread:"
"$build/bench/bench_acquisition_passes" --passes 100 --load $(( $(nproc) - 1 > 0 ? $(nproc) - 1 : 1 )) --no-priority

if [ -x "$build/bench/bench_acquisition" ]; then
  echo "live image against a memcpy of its bitmap:"
  "$build/bench/bench_acquisition" --benchmark_filter='Memcpy|Draw|Filtered|Tgc' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep median
fi
