#!/usr/bin/env bash
# Installs what is missing, builds the Windows program and starts it under Wine (in the user's X display
# when there is one, else in a virtual display).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset program -j"$(nproc)"
# shellcheck source=wine-env.sh
source scripts/wine-env.sh
wine_env_start build/windows
trap wine_env_stop EXIT
if [ -n "$HZ_ENV_XVFB_PID" ]; then
    echo "No X display found: the program runs in the virtual display $DISPLAY (Xvfb)."
fi
"$WINELOADER" build/windows/app/HezhouTimer.exe
