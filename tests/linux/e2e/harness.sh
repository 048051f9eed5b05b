#!/usr/bin/env bash
# Runs one end-to-end scenario of the Linux program in a desktop of its own:
#   an Xvfb display (a free one) with openbox, a D-Bus session (dbus-run-session) whose accessibility
#   bus the driver reads, a private system bus (a dbus-daemon of type system on a socket in a temporary
#   folder) with python3-dbusmock's logind on it, the desktop portal's inhibitor mocked on the session's
#   own bus (tests/qt/session_services.py), and the driver (driver.py) that starts the program
#   and uses it as a user would. The machine's own system bus is never reached: the program and the
#   mock are pointed at the private one through DBUS_SYSTEM_BUS_ADDRESS. As root, everything runs in a
#   network namespace with only loopback.
# Usage: harness.sh SCENARIO --program PATH --tables PATH --drag-source PATH --out DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3  # Debian's, which has pyatspi and dbusmock

if [ "${1:-}" = --inside-session ]; then
    # Inside dbus-run-session: the private system bus, the mock logind, then the driver.
    shift
    work=$1
    shift
    pids=()
    cleanup_inner() {
        local i
        for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
        for ((i = ${#pids[@]} - 1; i >= 0; i--)); do wait "${pids[i]}" 2>/dev/null; done
    }
    trap cleanup_inner EXIT

    socket="$work/system_bus_socket"
    cat >"$work/system-bus.conf" <<EOF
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
    dbus-daemon --config-file="$work/system-bus.conf" --nofork --nopidfile --print-address=3 \
        3>"$work/system-bus.address" 2>"$work/system-bus.log" &
    pids+=($!)
    for _ in $(seq 1 100); do
        [ -s "$work/system-bus.address" ] && break
        sleep 0.05
    done
    address=$(head -n1 "$work/system-bus.address")
    case $address in
        unix:path="$socket"*) ;;
        *) echo "FAIL the private system bus did not start (address \"$address\")"; exit 1 ;;
    esac
    export DBUS_SYSTEM_BUS_ADDRESS=$address

    "$python" -m dbusmock --system --template logind -l "$work/logind.log" >"$work/logind.out" 2>&1 &
    pids+=($!)
    # Ready once it owns logind's name (polled for at most ten seconds).
    if ! "$python" - "$address" <<'EOF'
import sys, time
import dbus
bus = dbus.bus.BusConnection(sys.argv[1])
deadline = time.monotonic() + 10
while not bus.name_has_owner("org.freedesktop.login1"):
    if time.monotonic() > deadline:
        sys.exit(1)
    time.sleep(0.05)
EOF
    then
        echo "FAIL the mock logind did not claim org.freedesktop.login1"
        cat "$work/logind.out"
        exit 1
    fi

    # The desktop session's idle inhibitor: the portal, mocked on this session's own bus.
    case ${DBUS_SESSION_BUS_ADDRESS:-} in
        unix:*) ;;
        *) echo "FAIL no private session bus (\"${DBUS_SESSION_BUS_ADDRESS:-}\")"; exit 1 ;;
    esac
    : >"$work/session-inhibitors.log"
    "$python" "$here/../../qt/session_services.py" "$work/session-inhibitors.log" portal=ok \
        >"$work/session-services.out" 2>&1 &
    pids+=($!)
    for _ in $(seq 1 200); do
        grep -qx ready "$work/session-inhibitors.log" && break
        sleep 0.05
    done
    if ! grep -qx ready "$work/session-inhibitors.log"; then
        echo "FAIL the mocked session services did not start"
        cat "$work/session-services.out"
        exit 1
    fi

    export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 LANGUAGE=zh_CN
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
    mkdir -p "$HOME" && mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    unset SESSION_MANAGER XDG_SESSION_ID WAYLAND_DISPLAY
    echo "note display $DISPLAY, private system bus $DBUS_SYSTEM_BUS_ADDRESS"
    "$python" "$here/driver.py" "$@" --work "$work"
    exit $?
fi

# Outside: a network namespace with only loopback when we may make one.
if [ -z "${HZ_E2E_NETNS:-}" ] && [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
    export HZ_E2E_NETNS=1
    exec unshare -n bash -c 'ip link set lo up && exec bash "$0" "$@"' "$0" "$@"
fi

work=$(mktemp -d /tmp/hezhou-e2e.XXXXXX)
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do wait "${pids[i]}" 2>/dev/null; done
    [ -n "${HZ_E2E_KEEP:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 1 200); do
    [ -s "$work/display" ] && break
    kill -0 "${pids[0]}" 2>/dev/null || break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "FAIL Xvfb did not start"
    cat "$work/xvfb.log"
    exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
unset XAUTHORITY

# A window manager that honours stay-on-top.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wm=0
for _ in $(seq 1 200); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        wm=1
        break
    fi
    sleep 0.05
done
if [ $wm -ne 1 ]; then
    echo "FAIL openbox did not start"
    cat "$work/openbox.log"
    exit 1
fi

# The session's accessibility bus puts its socket in the runtime folder: one of this run's own, so that
# runs side by side (or a desktop's own) never share it.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
dbus-run-session -- bash "$0" --inside-session "$work" "$@"
