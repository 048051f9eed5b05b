#!/usr/bin/env bash
# Prints the Linux program's size, and its start-up (start to its main window's map) and memory beside
# a minimal Qt Widgets window, alternately on a virtual X display without a window manager. Figures
# only: nothing passes or fails. The program shows its window after its one-second start-up wait.
#   bash scripts/bench-linux.sh [--runs N]      (default: 9 runs each)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
runs=9
if [ "${1:-}" = "--runs" ]; then runs=$2; fi

bash scripts/install-deps.sh --linux --virtual-display
cmake --preset linux >/dev/null
cmake --build --preset linux -j"$(nproc)" --target hezhou_qt minimal_qt_window startup_bench_x11 >/dev/null
build=$root/build/linux
program=$build/app/hezhou-timer
echo "size of hezhou-timer: $(stat -c %s "$program") bytes (Qt's shared libraries apart)"

display_file=$(mktemp)
exec 3>"$display_file"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$display_file")" QT_QPA_PLATFORM=xcb LANG=zh_CN.UTF-8
"$build/tests/bench/startup_bench_x11" --runs "$runs" "$program" "$build/tests/bench/minimal_qt_window"
