#!/usr/bin/env bash
# Prints the Linux edition's figures beside a minimal Qt Widgets window's, measured in the same run:
#   - start-up, from starting each to the map of its main window (alternately, median of N runs), and
#     resident memory two seconds after (tests/bench/startup_bench_x11);
#   - CPU time per minute of the program idle and with an hour's countdown pending (started with clicks
#     and a typed number, as a user would), beside the minimal window rewriting one label once a second;
#   - the installed size of the Debian package (scripts/package-linux.sh).
# Everything runs on a virtual X display without a window manager, with a session bus of its own and a
# private system bus whose logind is python3-dbusmock's: the machine's own logind is never asked, and the
# countdown's task is 只弹出信息. Figures only: nothing passes or fails. The program shows its window after
# its one-second start-up wait.
#   bash scripts/bench-linux.sh [--runs N] [--cpu-seconds S]      (defaults: 9 runs, 60 s per CPU figure)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
runs=9
cpu_seconds=60
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --cpu-seconds) cpu_seconds=$2; shift 2 ;;
        *) echo "usage: bench-linux.sh [--runs N] [--cpu-seconds S]" >&2; exit 2 ;;
    esac
done

bash scripts/install-deps.sh --linux --bench
cmake --preset linux >/dev/null
cmake --build --preset linux -j"$(nproc)" \
    --target hezhou_qt minimal_qt_window startup_bench_x11 e2e_window_tables >/dev/null
build=$root/build/linux
program=$build/app/hezhou-timer
minimal=$build/tests/bench/minimal_qt_window
python=/usr/bin/python3  # Debian's

# shellcheck source=lib/test-env.sh
source scripts/lib/test-env.sh
hz_env_begin bench
work=$HZ_ENV_WORK

# The package first: its size, and the bench's build stays the one the package was made from.
bash scripts/package-linux.sh >"$work/package.log" 2>&1 || { cat "$work/package.log"; exit 1; }
deb=$(tail -n 1 "$work/package.log")

hz_env_display 1024x768
export QT_QPA_PLATFORM=xcb LANG=zh_CN.UTF-8
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY SESSION_MANAGER XDG_SESSION_ID
hz_env_session_bus
hz_env_system_bus
hz_env_mock_logind

echo "size of hezhou-timer: $(stat -c %s "$program") bytes (Qt's shared libraries apart)"
"$build/tests/bench/startup_bench_x11" --runs "$runs" "$program" "$minimal" | tee "$work/startup.txt"

# The centres of the main window's controls, in the window's client area, from the window tables.
"$build/tests/linux/e2e/e2e_window_tables" | "$python" -c '
import json, sys
controls = {c["name"]: c for c in json.load(sys.stdin)["main"]["controls"]}
for name in ("单选框1", "单选框_倒计时", "编辑框_时", "按钮_启动"):
    x, y, width, height = controls[name]["rect"]
    parent = controls.get(controls[name]["parent"])
    while parent is not None:
        x, y = x + parent["rect"][0], y + parent["rect"][1]
        parent = controls.get(parent["parent"])
    print(name, x + width // 2, y + height // 2)
' >"$work/centres.txt"

# Starts an hour's countdown of 只弹出信息 in the program PID, as a user would; succeeds once logind
# was asked for the idle inhibitor, which the program takes when a schedule starts.
start_countdown() {
    local window left top name x y
    window=$(xdotool search --onlyvisible --pid "$1" | head -n 1)
    [ -n "$window" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y)=')"
    left=$X top=$Y
    xdotool windowfocus --sync "$window"
    while read -r name x y; do
        xdotool mousemove --sync $((left + x)) $((top + y)) click 1
        sleep 0.3
        if [ "$name" = 编辑框_时 ]; then xdotool key ctrl+a type 1; sleep 0.3; fi
    done <"$work/centres.txt"
    for _ in $(seq 40); do grep -q Inhibit "$work/logind.log" 2>/dev/null && return 0; sleep 0.1; done
    return 1
}

# CPU milliseconds per minute of a program left alone for cpu_seconds after it settled.
#   cpu_per_minute idle|pending PROGRAM [ARGUMENT...]
cpu_per_minute() {
    local setup=$1 pid before after hz
    shift
    : >"$work/logind.log"
    "$@" >/dev/null 2>&1 &
    pid=$!
    timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1 || true
    sleep 3
    if [ "$setup" = pending ] && ! start_countdown "$pid"; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        echo "n/a (the countdown did not start)"
        return 0
    fi
    sleep 2
    hz=$(getconf CLK_TCK)
    before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    sleep "$cpu_seconds"
    after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo $(((after - before) * 1000 / hz * 60 / cpu_seconds))
}
echo "CPU time per minute, measured over $cpu_seconds s (ms; clock ticks of $((1000 / $(getconf CLK_TCK))) ms):"
cpu_idle=$(cpu_per_minute idle "$program")
printf '  %-40s %7s\n' "hezhou-timer, no schedule" "$cpu_idle"
cpu_pending=$(cpu_per_minute pending "$program")
printf '  %-40s %7s\n' "hezhou-timer, countdown pending" "$cpu_pending"
cpu_minimal=$(cpu_per_minute idle "$minimal" --label)
printf '  %-40s %7s\n' "minimal Qt window, label each second" "$cpu_minimal"

installed_kb=$(dpkg-deb -f "$deb" Installed-Size)
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, installed size $installed_kb KB" \
    "(Installed-Size; $(du -sk --apparent-size "$build/installed" | cut -f 1) KB of files)"

# The figures beside the aims: start-up within the one-second wait plus 100 ms of the minimal window's,
# resident memory within 10 MB of it, idle CPU equal to it.
figure() {  # LINE FIELD: a number from startup_bench_x11's line of the program (1) or the minimal window (2)
    sed -n "$1p" "$work/startup.txt" | sed -n "s/.*$2 \([0-9-]*\).*/\1/p"
}
startup_program=$(figure 1 "visible window") startup_minimal=$(figure 2 "visible window")
rss_program=$(figure 1 resident) rss_minimal=$(figure 2 resident)
echo "Beside the aims:"
echo "  start-up: $startup_program ms against $startup_minimal ms, $((startup_program - startup_minimal)) ms more" \
    "(aim: at most 1000 + 100 ms more)"
echo "  resident memory: $rss_program KB against $rss_minimal KB," \
    "$(awk -v a="$rss_program" -v b="$rss_minimal" 'BEGIN { printf "%.1f", (a - b) / 1024 }') MB more" \
    "(aim: at most 10 MB more)"
echo "  CPU per minute with no schedule: $cpu_idle ms against $cpu_minimal ms (aim: equal)"
