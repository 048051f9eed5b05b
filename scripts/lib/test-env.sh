# shellcheck shell=bash
# Sourced: the tests' environment, started and stopped in one place. Every script and harness that needs
# a virtual display, a window manager, private D-Bus buses with the mock logind, a throwaway Wine prefix
# or a network namespace with only loopback starts it here.
#   hz_env_begin NAME [PARENT]      a work folder PARENT/hezhou-NAME.XXXXXX (PARENT: /tmp unless given)
#                                   in HZ_ENV_WORK, and a trap that stops everything started here when
#                                   the script ends, then removes the folder (kept when HZ_ENV_KEEP is set)
#   hz_env_display WxH [ARG...]     Xvfb of that size on a free display number (the server picks it),
#                                   DISPLAY exported; ARG... go to Xvfb
#   hz_env_window_manager           openbox, once it manages the display (it honours stay-on-top)
#   hz_env_session_bus              a session bus of its own: DBUS_SESSION_BUS_ADDRESS
#   hz_env_system_bus               a private system bus on a socket in the work folder:
#                                   DBUS_SYSTEM_BUS_ADDRESS; the machine's own is never reached
#   hz_env_mock_logind              python3-dbusmock's logind on the private system bus, once it owns
#                                   org.freedesktop.login1 (its calls in HZ_ENV_WORK/logind.log)
#   hz_env_wine_prefix [ARCH]       a throwaway Wine prefix in the work folder (WINEPREFIX), made as
#                                   scripts/wine-env.sh makes every prefix; its Wine processes ended
#                                   and the folder removed when stopped
#   hz_env_loopback_only CMD...     runs CMD in a network namespace with only loopback when this is
#                                   root and may make one (and is not in one of these already), else as
#                                   it is
#   hz_env_rerun_loopback_only SCRIPT ARG...   the same for the calling script: runs it again in such a
#                                   namespace (in place of this process) when it may, else returns
#   hz_env_adopt PID                stops process PID with the rest (a mock of the caller's own)
#   hz_env_on_stop CMD...           runs CMD... when stopping (before what was started earlier)
#   hz_env_stop                     stops everything started here, the last first
#   hz_env_hand_over                prints, as shell code, what stops everything started here: another
#                                   process sources it, then calls hz_env_stop (a ctest fixture's setup
#                                   leaves its display running for its cleanup step)
# Each start function prints why on stderr and fails when what it starts does not come up.

# Sourced once per shell: sourcing it again (wine-env.sh does) keeps what was started.
[ -n "${_hz_env_lib:-}" ] && return 0
_hz_env_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
_hz_env_stops=()  # commands that stop what was started, in the order of the starts
HZ_ENV_WORK=${HZ_ENV_WORK:-}
HZ_ENV_XVFB_PID=""
# The system's Python, which has dbus and dbusmock, whatever python3 comes first on PATH.
_hz_env_python=/usr/bin/python3

hz_env_on_stop() {
    _hz_env_stops+=("$(printf '%q ' "$@")")
}

_hz_env_end_process() {
    kill "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    return 0
}

hz_env_adopt() {
    hz_env_on_stop _hz_env_end_process "$1"
}

_hz_env_fail() {
    echo "FAIL $1" >&2
    [ -n "${2:-}" ] && [ -s "$2" ] && cat "$2" >&2
    return 1
}

# Waits (at most ten seconds) until FILE is not empty; fails sooner when process PID ends.
_hz_env_wait_file() {
    local _
    for _ in $(seq 200); do
        [ -s "$1" ] && return 0
        [ -n "${2:-}" ] && ! kill -0 "$2" 2>/dev/null && { [ -s "$1" ]; return; }
        sleep 0.05
    done
    return 1
}

hz_env_begin() {
    HZ_ENV_WORK=$(mktemp -d "${2:-/tmp}/hezhou-$1.XXXXXX") || return 1
    hz_env_on_stop _hz_env_remove_work "$HZ_ENV_WORK"
    trap hz_env_stop EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

_hz_env_remove_work() {
    if [ -n "${HZ_ENV_KEEP:-}" ]; then echo "kept $1"; else rm -rf "$1"; fi
}

hz_env_stop() {
    local i
    # Each step runs to its end whatever fails in it, also under the caller's set -e.
    for ((i = ${#_hz_env_stops[@]} - 1; i >= 0; i--)); do
        eval "${_hz_env_stops[i]}" || true
    done
    _hz_env_stops=()
}

hz_env_hand_over() {
    declare -p _hz_env_stops
}

hz_env_display() {
    local size=$1
    shift
    local folder=${HZ_ENV_WORK:-/tmp} file
    file=$(mktemp "$folder/display.XXXXXX") || return 1
    # The server takes the first free display number and writes it to descriptor 3 once it listens.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$file" </dev/null >/dev/null \
        2>"$file.log" &
    HZ_ENV_XVFB_PID=$!
    hz_env_on_stop _hz_env_end_process "$HZ_ENV_XVFB_PID"
    if ! _hz_env_wait_file "$file" "$HZ_ENV_XVFB_PID"; then
        _hz_env_fail "Xvfb did not start" "$file.log"
        rm -f "$file" "$file.log"
        return 1
    fi
    DISPLAY=":$(head -n 1 "$file")"
    export DISPLAY
    unset XAUTHORITY
    rm -f "$file" "$file.log"
}

hz_env_window_manager() {
    local log=$HZ_ENV_WORK/openbox.log _
    [ -n "$HZ_ENV_WORK" ] || log=$(mktemp /tmp/openbox.XXXXXX)
    openbox --sm-disable </dev/null >"$log" 2>&1 &
    hz_env_on_stop _hz_env_end_process "$!"
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    _hz_env_fail "openbox did not start" "$log"
}

# Starts a dbus-daemon with ARG..., which prints its address on descriptor 3 into FILE; the address in
# _hz_env_address (empty when it did not start).
_hz_env_bus() {
    local file=$1 pid
    shift
    dbus-daemon --nofork --nopidfile --print-address=3 "$@" 3>"$file" </dev/null >"$file.log" 2>&1 &
    pid=$!
    hz_env_on_stop _hz_env_end_process "$pid"
    _hz_env_address=""
    _hz_env_wait_file "$file" "$pid" && _hz_env_address=$(head -n 1 "$file")
}

hz_env_session_bus() {
    local address
    _hz_env_bus "$HZ_ENV_WORK/session-bus.address" --session
    address=$_hz_env_address
    case $address in
        unix:*) export DBUS_SESSION_BUS_ADDRESS=$address ;;
        *) _hz_env_fail "the session bus did not start (address \"$address\")" "$HZ_ENV_WORK/session-bus.address.log" ;;
    esac
}

hz_env_system_bus() {
    local socket="$HZ_ENV_WORK/system_bus_socket" address
    cat >"$HZ_ENV_WORK/system-bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_type="method_call"/>
    <allow send_type="signal"/>
    <allow send_type="method_return"/>
    <allow send_type="error"/>
    <allow receive_type="method_call"/>
    <allow receive_type="signal"/>
    <allow receive_type="method_return"/>
    <allow receive_type="error"/>
  </policy>
</busconfig>
EOF
    _hz_env_bus "$HZ_ENV_WORK/system-bus.address" --config-file="$HZ_ENV_WORK/system-bus.conf"
    address=$_hz_env_address
    case $address in
        unix:path="$socket"*) export DBUS_SYSTEM_BUS_ADDRESS=$address ;;
        *) _hz_env_fail "the private system bus did not start (address \"$address\")" "$HZ_ENV_WORK/system-bus.address.log" ;;
    esac
}

hz_env_mock_logind() {
    "$_hz_env_python" -m dbusmock --system --template logind -l "$HZ_ENV_WORK/logind.log" \
        </dev/null >"$HZ_ENV_WORK/logind.out" 2>&1 &
    hz_env_on_stop _hz_env_end_process "$!"
    # Ready once it owns logind's name (polled for at most ten seconds).
    "$_hz_env_python" - "$DBUS_SYSTEM_BUS_ADDRESS" <<'EOF' || _hz_env_fail "the mock logind did not claim org.freedesktop.login1" "$HZ_ENV_WORK/logind.out"
import sys, time
import dbus
bus = dbus.bus.BusConnection(sys.argv[1])
deadline = time.monotonic() + 10
while not bus.name_has_owner("org.freedesktop.login1"):
    if time.monotonic() > deadline:
        sys.exit(1)
    time.sleep(0.05)
EOF
}

hz_env_wine_prefix() {
    # shellcheck source=../wine-env.sh
    declare -F wine_env_make_prefix >/dev/null || source "$_hz_env_lib/../wine-env.sh"
    hz_wine_use "${1:-${WINEARCH:-win64}}"
    WINEPREFIX=$(mktemp -d "$HZ_ENV_WORK/wineprefix.XXXXXX") || return 1
    export WINEPREFIX
    hz_env_on_stop _hz_env_remove_prefix "$WINEPREFIX"
    wine_env_make_prefix || _hz_env_fail "the Wine prefix $WINEPREFIX could not be made"
}

_hz_env_remove_prefix() {
    WINEPREFIX=$1 wineserver -k 2>/dev/null
    WINEPREFIX=$1 timeout 10 wineserver -w 2>/dev/null
    rm -rf "$1"
}

_hz_env_may_isolate() {
    [ -z "${HZ_ENV_NETNS:-}" ] && [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null
}

_hz_env_netns=(unshare -n bash -c 'ip link set lo up || { echo "FAIL no loopback in the network namespace" >&2; exit 1; }
exec "$@"' bash)

hz_env_loopback_only() {
    if _hz_env_may_isolate; then
        HZ_ENV_NETNS=1 "${_hz_env_netns[@]}" "$@"
    else
        "$@"
    fi
}

hz_env_rerun_loopback_only() {
    _hz_env_may_isolate || return 0
    export HZ_ENV_NETNS=1
    exec "${_hz_env_netns[@]}" bash "$@"
}
