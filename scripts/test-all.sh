#!/usr/bin/env bash
# Installs what is missing, builds every build of the project and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc)

bash scripts/install-deps.sh

echo "== Native build (AddressSanitizer, UndefinedBehaviorSanitizer) and unit tests"
cmake --preset native >/dev/null
cmake --build --preset native -j"$jobs"
ctest --preset native -j"$jobs"

echo "== Fuzz targets (libFuzzer, a bounded run each)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"
ctest --preset fuzz

echo "== Linux edition on Qt 6: its build, the portable tests, the Qt platform's tests"
cmake --preset linux >/dev/null
cmake --build --preset linux -j"$jobs"
# Nothing may reach beyond loopback here either: as root, in a network namespace of its own.
linux_tests=(ctest --preset linux -j"$jobs" -E '^linux[.]e2e[.]')
if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
    unshare -n bash -c 'ip link set lo up 2>/dev/null; exec "$@"' bash "${linux_tests[@]}"
else
    "${linux_tests[@]}"
fi
echo "== Linux edition end to end: the real program on Xvfb with openbox, one scenario at a time"
# Each scenario makes its own display, buses and (as root) network namespace.
ctest --preset linux -R '^linux[.]e2e[.]'

echo "== Windows build and its tests under Wine"
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$jobs"
# Under Wine nothing may reach beyond loopback: as root, run in a network namespace of its own.
if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
    unshare -n bash -c 'ip link set lo up && exec bash scripts/test-windows.sh build/windows'
else
    bash scripts/test-windows.sh build/windows
fi
