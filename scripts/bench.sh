#!/usr/bin/env bash
# Prints the Windows program's size, its start-up beside a minimal window program, and the CPU time it
# spends idle and with a schedule pending beside a minimal program that rewrites one label once a
# second, under Wine; then the Linux edition's figures beside a minimal Qt window's
# (scripts/bench-linux.sh: start-up, memory, CPU idle and pending, the package's installed size).
# Figures only: nothing passes or fails.
#   bash scripts/bench.sh [--runs N] [--cpu-seconds S]      (defaults: 9 runs, 60 s per CPU figure)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
runs=9
cpu_seconds=60
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --cpu-seconds) cpu_seconds=$2; shift 2 ;;
        *) echo "usage: bench.sh [--runs N] [--cpu-seconds S]" >&2; exit 2 ;;
    esac
done

bash scripts/install-deps.sh
echo "== The Windows edition under Wine"
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$(nproc)" --target hezhou minimal_window startup_bench >/dev/null
build=$root/build/windows
program=$build/app/HezhouTimer.exe
minimal=$build/tests/bench/minimal_window.exe
bench=$build/tests/bench/startup_bench.exe
# The aim for the 64-bit program with its unwind tables is 100 KB; the program check's limit is 128 KB.
size=$(stat -c %s "$program")
aim=102400
if [ "$size" -gt "$aim" ]; then against="$((size - aim)) bytes over"; else against="$((aim - size)) bytes under"; fi
echo "size of HezhouTimer.exe: $size bytes (aim $aim bytes: $against; limit 131072 bytes)"

# shellcheck source=wine-env.sh
source scripts/wine-env.sh
wine_env_start "$build" --headless
trap wine_env_stop EXIT

timeout 600 "$WINELOADER" "$bench" "$("$WINELOADER" winepath -w "$program")" "$("$WINELOADER" winepath -w "$minimal")" --runs "$runs" 2>/dev/null

# CPU time (user + system, in clock ticks) of the Linux process that runs a Windows program. Wine
# reports no times of other processes, so the figures come from /proc.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}
# The Linux process of this prefix that runs the Windows program `name` (its first argument is the
# program's path; the wine and timeout processes that started it are skipped).
find_process() {
    local pid first
    for pid in $(pgrep -f "$1"); do
        first=$(tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | head -n 1)
        [[ "$first" == *"$1" ]] || continue
        if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
            echo "$pid"
            return 0
        fi
    done
    return 1
}
# CPU milliseconds per minute of a program left alone for cpu_seconds after it settled.
cpu_per_minute() {
    local exe=$1 setup=$2
    shift 2
    timeout $((cpu_seconds + 60)) "$WINELOADER" "$exe" "$@" >/dev/null 2>&1 &
    local pid="" i
    for i in $(seq 1 100); do
        pid=$(find_process "$(basename "$exe")") && break
        sleep 0.1
    done
    sleep 3
    [ "$setup" = pending ] && timeout 30 "$WINELOADER" "$bench" --start-countdown 2>/dev/null
    sleep 2
    local before after hz
    hz=$(getconf CLK_TCK)
    before=$(cpu_ticks "$pid")
    sleep "$cpu_seconds"
    after=$(cpu_ticks "$pid")
    kill "$pid" 2>/dev/null || true
    wait 2>/dev/null || true
    echo $(((after - before) * 1000 / hz * 60 / cpu_seconds))
}
echo "CPU time per minute of the program's own process, measured over $cpu_seconds s (ms; clock ticks of $((1000 / $(getconf CLK_TCK))) ms):"
printf '  %-34s %7s\n' "HezhouTimer.exe, no schedule" "$(cpu_per_minute "$program" idle)"
printf '  %-34s %7s\n' "HezhouTimer.exe, countdown pending" "$(cpu_per_minute "$program" pending)"
printf '  %-34s %7s\n' "minimal window, label each second" "$(cpu_per_minute "$minimal" idle --label)"
wine_env_stop
trap - EXIT

echo "== The Linux edition (Qt 6) beside a minimal Qt window"
bash scripts/bench-linux.sh --runs "$runs" --cpu-seconds "$cpu_seconds"
