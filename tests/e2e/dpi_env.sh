#!/usr/bin/env bash
# A second Wine environment for the end-to-end tests at other display scales: its own prefix (made
# once, kept in the build folder) and its own Xvfb, so that nothing of the shared prefix changes.
#   dpi_env.sh start STATE_FILE PREFIX     prepares the prefix and a display, writes STATE_FILE
#   dpi_env.sh run STATE_FILE DPI CMD...   runs CMD there at DPI (the scale is set, and the prefix's
#                                          wineserver restarted, only when it changes)
#   dpi_env.sh stop STATE_FILE             ends the prefix's Wine processes and the display
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
action=$1 state=$2
shift 2
# shellcheck source=../../scripts/wine-env.sh
source "$root/scripts/wine-env.sh"

case "$action" in
start)
    prefix=$1
    unset DISPLAY
    wine_env_start_prefix "$prefix" --headless || exit 1
    # What stops them, for the stop step (this process ends, they stay).
    {
        printf 'export WINEPREFIX=%q DISPLAY=%q FONTCONFIG_FILE=%q\n' "$WINEPREFIX" "$DISPLAY" "$FONTCONFIG_FILE"
        hz_env_hand_over
    } >"$state"
    echo "prefix $WINEPREFIX on display $DISPLAY"
    ;;
run)
    dpi=$1
    shift
    # shellcheck disable=SC1090
    source "$state" || exit 1
    wine_env_dpi "$dpi"
    "$@"
    ;;
stop)
    # shellcheck disable=SC1090
    [ -f "$state" ] && source "$state" && wine_env_stop
    rm -f "$state"
    ;;
*)
    echo "usage: dpi_env.sh start|run|stop STATE_FILE ..." >&2
    exit 2
    ;;
esac
