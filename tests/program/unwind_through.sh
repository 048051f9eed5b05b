#!/usr/bin/env bash
# Throws C++ exceptions through a function built with the program's flags and catches them above it
# (unwind_through_test.cpp), once with that function's unwind table entry and once without. With the
# entry every exception must arrive with the catching frame intact; without it the same program must go
# wrong, which shows that the entry, not luck, carries the exception through.
# Usage: unwind_through.sh WITH_TABLES.exe WITHOUT_TABLES.exe   (inside a prepared Wine environment)
set -uo pipefail
with=$1 without=$2
: "${WINEPREFIX:?run inside a prepared Wine environment}"
run="$(dirname "$0")/../../scripts/wine-run.sh"
# winedbg off: a process that faults ends at once instead of waiting in the debugger.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winedbg.exe=d"

status=0
output=$(timeout 60 bash "$run" "$with" 2>&1)
code=$?
echo "$output"
if [ "$code" = 0 ]; then
    echo "ok   with the function's table entry every exception reached its catch, registers intact"
else
    echo "FAIL with the function's table entry the exceptions did not arrive intact (exit status $code)"
    status=1
fi

output=$(timeout 60 bash "$run" "$without" 2>&1)
code=$?
echo "$output"
if ! grep -q '^rounds ' <<<"$output"; then
    echo "FAIL the program without the table entry did not start (exit status $code)"
    status=1
elif [ "$code" = 0 ]; then
    echo "FAIL without the function's table entry the exceptions still arrived intact: the test shows nothing"
    status=1
else
    echo "ok   without the function's table entry the same program went wrong (exit status $code)"
fi
exit "$status"
