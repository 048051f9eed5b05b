#!/usr/bin/env bash
# A real forced log-off request under Wine, in a throwaway prefix made here and removed afterwards: it must
# end every program of that prefix (a lingering console program included) and the requester itself.
# Usage: session_logoff_test.sh HELPERS_DIR WORK_PARENT. Exit 77 (skipped) without a display.
set -uo pipefail
helpers=$1
[ -n "${DISPLAY:-}" ] || { echo "no display: skipped"; exit 77; }

export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe="
# shellcheck source=../../scripts/wine-env.sh
source "$(dirname "$0")/../../scripts/wine-env.sh"
fail() {
    echo "FAIL: $*"
    exit 1
}
hz_env_begin logoff "$2" || exit 1
work=$HZ_ENV_WORK
mkdir -p "$work/markers"
start=$(date +%s.%N)
hz_env_wine_prefix win64 || fail "the throwaway prefix could not be made"
wine_env_restart
echo "throwaway prefix ready after $(echo "$(date +%s.%N) - $start" | bc) s"
export HZ_MARKER_DIR="Z:${work//\//\\}\\markers"

timeout 60 "$WINELOADER" "$helpers/hz_console_helper.exe" --linger </dev/null >/dev/null 2>&1 &
lingering=$!
for _ in $(seq 1 100); do
    [ -f "$work/markers/hz_console_helper.exe.ran" ] && break
    sleep 0.1
done
[ -f "$work/markers/hz_console_helper.exe.ran" ] || fail "the lingering program did not start"

# Belt and braces: any reboot(2) the request might make fails.
guard=()
if strace -f -qq -e trace=none true 2>/dev/null; then
    guard=(strace -f -qq -o /dev/null -e trace=reboot -e inject=reboot:error=EPERM)
fi
requested=$(date +%s.%N)
timeout 60 "${guard[@]}" "$WINELOADER" "$helpers/hz_session_probe.exe" </dev/null >"$work/probe.out" 2>/dev/null
probe=$?
cat "$work/probe.out"
echo "requester ended $(echo "$(date +%s.%N) - $requested" | bc) s after it started (exit $probe)"
grep -q '^requesting' "$work/probe.out" || fail "the probe refused (exit $probe)"
grep -q 'still alive' "$work/probe.out" && fail "the requester survived its own log-off"

for _ in $(seq 1 100); do
    kill -0 "$lingering" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$lingering" 2>/dev/null && fail "the lingering program survived the log-off"
echo "session ended $(echo "$(date +%s.%N) - $requested" | bc) s after the request"
echo "PASS"
