#!/usr/bin/env bash
# The program on the night New York's clock goes forward, in a throwaway Wine prefix made here (never
# the shared one): Wine takes its time zone from TZ and its clock from the C library, which libfaketime
# moves to a few seconds before 02:00 EST on 2026-03-08 (its monotonic clock, which timers and waits
# measure, left alone). The driver's scenario clock_change then runs against the program.
# Usage: clock_change.sh E2E_DRIVER.exe PROGRAM.exe WORK_DIR
set -uo pipefail
driver=$1 program=$2 work=$3
# shellcheck source=../../scripts/wine-env.sh
source "$(dirname "$0")/../../scripts/wine-env.sh"
faketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
if [ -z "$faketime" ]; then
    echo "FAIL libfaketime is not installed (package faketime)"
    exit 1
fi
hz_env_begin clock-prefix "$work" || exit 1

# A fresh prefix of its own, with the null display driver: nothing of it reaches the shared display.
unset DISPLAY
hz_env_wine_prefix win64 || exit 1
timeout 30 "$WINELOADER" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >/dev/null 2>&1
export TZ=America/New_York LD_PRELOAD=$faketime FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_NO_CACHE=1
# Offsets from the real clock: every process of the prefix sees the same moved clock.
clock_at() { echo "$(($(date -u -d "$1" +%s) - $(date +%s)))"; }
FAKETIME=$(clock_at '2026-03-08 06:59:00') wine_env_restart
# 25 seconds before the clock goes forward, less the program's start-up.
export FAKETIME
FAKETIME=$(clock_at '2026-03-08 06:59:32')
timeout 110 "$WINELOADER" "$driver" clock_change "$program" --work "$work" </dev/null
status=$?
hz_env_stop
exit "$status"
