#!/usr/bin/env bash
# Starts a Windows test program under Wine: the Windows build's cross-compiling emulator.
# Now and then (a few launches in a thousand on the development machine) Wine ends a new process at
# once with an error, before the program's first line of output. Such a launch is tried once more, and
# says so on stderr. A program that printed anything, succeeded or ran for a while is never started
# again: its result stands.
set -u
# shellcheck source=wine-loader.sh
source "$(dirname "$0")/wine-loader.sh"
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for attempt in 1 2; do
    start=$(date +%s%N)
    "$WINELOADER" "$@" >"$out" 2>"$err"
    code=$?
    elapsed_ms=$((($(date +%s%N) - start) / 1000000))
    if [ "$code" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ] || [ "$elapsed_ms" -ge 2000 ] || [ "$attempt" -eq 2 ]; then
        cat "$out"
        cat "$err" >&2
        exit "$code"
    fi
    echo "wine-run: $1 ended at once (code $code, $elapsed_ms ms) without output; starting it again" >&2
done
