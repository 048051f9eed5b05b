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

# Nothing the tests start may reach beyond loopback: as root, run in a network namespace of its own.
# shellcheck source=lib/test-env.sh
source scripts/lib/test-env.sh

echo "== Linux edition on Qt 6: its build, the portable tests, the Qt platform's tests"
cmake --preset linux >/dev/null
cmake --build --preset linux -j"$jobs"
hz_env_loopback_only ctest --preset linux -j"$jobs" -E '^linux[.]e2e[.]'
echo "== Linux edition's Debian package: CPack, lintian, desktop-file-validate, appstreamcli, the unpacked tree"
bash scripts/package-linux.sh
echo "== The same Linux program and package from another source folder with other file times, byte for byte"
bash scripts/check-reproducible.sh linux
echo "== Linux edition end to end: the program installed from the package (unpacked in build/linux/installed)"
echo "   on Xvfb with openbox, one scenario at a time"
# Each scenario makes its own display, buses and (as root) network namespace.
ctest --preset linux-installed
echo "== Linux edition under AddressSanitizer and UndefinedBehaviorSanitizer, leaks checked (preset linux-asan;"
echo "   the package keeps the release build): the Qt platform's tests, then the end-to-end scenarios"
cmake --preset linux-asan >/dev/null
cmake --build --preset linux-asan -j"$jobs"
hz_env_loopback_only ctest --preset linux-asan -j"$jobs" -L '^qt$'
ctest --preset linux-asan -L '^e2e$'

echo "== Windows build and its tests under Wine"
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$jobs"
echo "== The same program from another source and build folder, byte for byte"
bash scripts/check-reproducible.sh windows
hz_env_loopback_only bash scripts/test-windows.sh build/windows

echo "== 32-bit x86 Windows build: the program, its runtime tests and four end-to-end scenarios under 32-bit Wine"
cmake --preset windows32 >/dev/null
cmake --build --preset windows32 -j"$jobs"
bash scripts/check-reproducible.sh windows32
# shellcheck source=wine-loader.sh
source scripts/wine-loader.sh
if hz_wine_runs_32bit; then
    hz_env_loopback_only bash scripts/test-windows.sh build/windows32 -L x86
else
    # The checks of the program as a file need no Wine. Only their folder is read: the other folders'
    # GoogleTest lists are made by running the 32-bit test programs, which this machine cannot.
    ctest --test-dir build/windows32/tests/program --output-on-failure -L file
    echo "This machine's kernel runs no 32-bit programs, so the 32-bit program's tests under Wine did not run" \
        "(it was built and checked as a file)."
fi
