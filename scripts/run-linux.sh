#!/usr/bin/env bash
# Installs what is missing, builds the Linux edition and starts it: in the user's desktop when there is
# one (X11, or Wayland through the toolkit), else in a virtual X display with a window manager.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh --linux
# The tests need GoogleTest's sources; without them the program is built alone (the preset turns the
# tests on again at its next configure).
testing=()
[ -d /usr/src/googletest ] || testing=(-DBUILD_TESTING=OFF)
cmake --preset linux "${testing[@]}" >/dev/null
cmake --build --preset linux-program -j"$(nproc)"
program=$root/build/linux/app/hezhou-timer

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # No desktop: a virtual display (the server picks a free number) with openbox, which honours the
    # warning window's stay-on-top.
    bash scripts/install-deps.sh --linux --virtual-display
    # shellcheck source=lib/test-env.sh
    source scripts/lib/test-env.sh
    hz_env_begin run
    hz_env_display 1024x768
    hz_env_window_manager
    echo "No display found: the program runs in the virtual display $DISPLAY (Xvfb with openbox)."
fi
"$program"
