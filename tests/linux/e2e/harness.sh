#!/usr/bin/env bash
# Runs one end-to-end scenario of the Linux program in a desktop of its own:
#   an Xvfb display (a free one) with openbox, a session bus of its own whose accessibility bus the
#   driver reads, a private system bus (a dbus-daemon of type system on a socket in a temporary folder)
#   with python3-dbusmock's logind on it (all from scripts/lib/test-env.sh), the desktop portal's
#   inhibitor mocked on the session's own bus (tests/qt/session_services.py), and the driver
#   (driver.py, which runs scenarios/SCENARIO.py) that starts the program and uses it as a user would.
#   The machine's own system bus is never reached: the program and the mock are pointed at the private
#   one through DBUS_SYSTEM_BUS_ADDRESS. As root, everything runs in a network namespace with only
#   loopback. HZ_E2E_KEEP=1 keeps the work folder (logs, the program's settings).
# Usage: harness.sh SCENARIO --program PATH --tables PATH --drag-source PATH --out DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3  # Debian's, which has pyatspi and dbusmock
# shellcheck source=../../../scripts/lib/test-env.sh
source "$here/../../../scripts/lib/test-env.sh"

# As root: again, in a network namespace with only loopback.
hz_env_rerun_loopback_only "$0" "$@"

HZ_ENV_KEEP=${HZ_E2E_KEEP:-}
hz_env_begin e2e || exit 1
work=$HZ_ENV_WORK
hz_env_display 1280x800 -noreset || exit 1
hz_env_window_manager || exit 1
# The session's accessibility bus puts its socket in the runtime folder: one of this run's own, so that
# runs side by side (or a desktop's own) never share it.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
hz_env_session_bus || exit 1
hz_env_system_bus || exit 1
hz_env_mock_logind || exit 1

# The desktop session's idle inhibitor: the portal, mocked on this session's own bus.
: >"$work/session-inhibitors.log"
"$python" "$here/../../qt/session_services.py" "$work/session-inhibitors.log" portal=ok \
    >"$work/session-services.out" 2>&1 &
hz_env_adopt "$!"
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
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
unset SESSION_MANAGER XDG_SESSION_ID WAYLAND_DISPLAY
echo "note display $DISPLAY, private system bus $DBUS_SYSTEM_BUS_ADDRESS"
"$python" "$here/driver.py" "$@" --work "$work"
