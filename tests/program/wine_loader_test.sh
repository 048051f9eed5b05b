#!/usr/bin/env bash
# The 64-bit Wine steps on a machine whose kernel runs no 32-bit programs. The test takes the 32-bit
# loader away (HZ_WINE32_LOADER names a stand-in that fails as such a kernel does) and puts a `wine`,
# `wine-stable` and `wineboot` on PATH that fail the same way, as Debian's do once wine32 is installed
# there. Then: the machine is found to run no 32-bit programs, the 64-bit loader is chosen, a new
# 64-bit prefix is made, a 64-bit program runs through the tests' launcher, and a 32-bit prefix is
# refused with a plain reason.
# Usage: wine_loader_test.sh HELPER.exe WORK_DIR   (HELPER.exe: a 64-bit program that writes a run marker)
set -uo pipefail
helper=$1 work=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
status=0
fail() { echo "FAIL $*"; status=1; }

rm -rf "$work" && mkdir -p "$work/bin" "$work/markers"
for name in wine wine-stable wineboot 32-bit-loader; do
    printf '#!/bin/sh\necho "%s: cannot execute binary file: Exec format error" >&2\nexit 126\n' "$name" \
        >"$work/bin/$name"
    chmod +x "$work/bin/$name"
done
export PATH="$work/bin:$PATH" HZ_WINE32_LOADER="$work/bin/32-bit-loader"
unset WINELOADER WINEPREFIX
export WINEARCH=win64

# shellcheck source=../../scripts/wine-env.sh
source "$root/scripts/wine-env.sh"
trap 'wine_env_stop; rm -rf "$work/prefix"' EXIT

hz_wine_runs_32bit && fail "the missing 32-bit loader was taken to run"
[ "$WINELOADER" = "$(hz_wine_loader win64)" ] || fail "WINELOADER is $WINELOADER, not the 64-bit loader"
case "$WINELOADER" in "$work"/*) fail "the 64-bit loader is a stand-in: $WINELOADER" ;; esac

if (WINEARCH=win32 wine_env_start_prefix "$work/prefix32" 2>"$work/refusal") ; then
    fail "a 32-bit prefix was made without a 32-bit loader"
fi
grep -q "runs no 32-bit programs" "$work/refusal" || fail "the refusal does not say why: $(cat "$work/refusal")"
hz_wine_use win64

wine_env_start_prefix "$work/prefix" || fail "the 64-bit prefix could not be made"
grep -qx '#arch=win64' "$WINEPREFIX/system.reg" 2>/dev/null || fail "no 64-bit prefix in $WINEPREFIX"
HZ_MARKER_DIR="Z:${work//\//\\}\\markers" bash "$root/scripts/wine-run.sh" "$helper" </dev/null ||
    fail "the 64-bit program did not run (exit $?)"
[ -f "$work/markers/$(basename "$helper").ran" ] || fail "the 64-bit program left no run marker"

[ "$status" = 0 ] && echo "ok   without a 32-bit loader: the 64-bit loader ($WINELOADER) made a prefix and ran a program"
exit "$status"
