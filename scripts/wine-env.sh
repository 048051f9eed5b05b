# shellcheck shell=bash
# Sourced: prepares a Wine prefix and a display for running the Windows build.
#   wine_env_start BUILD_DIR [--headless]   creates or reuses BUILD_DIR/wineprefix, starts a display when
#                                           needed (always its own Xvfb with --headless) and a warm wineserver;
#                                           the prefix is 32-bit (WINEARCH=win32) for a 32-bit build
#   wine_env_start_prefix PREFIX [--headless]   the same with a prefix of any path, of the architecture
#                                           WINEARCH names (win64 unless set)
#   wine_env_make_prefix                    creates WINEPREFIX, or reuses it when it is ready: the one way
#                                           every prefix is made (throwaway ones too: hz_env_wine_prefix
#                                           in lib/test-env.sh); its wineserver is left stopped
#   wine_env_restart                        restarts the prefix's wineserver, warmed up
#   wine_env_dpi DPI                        sets the prefix's display scale (96 = 100 %), restarting its
#                                           wineserver when the scale changes
#   wine_env_stop                           ends this prefix's Wine processes and the Xvfb it started
#                                           (hz_env_stop: everything lib/test-env.sh started)
# Chinese locale (ANSI code page 936), a stand-in for 宋体, a virtual desktop so that Windows screen
# coordinates are X coordinates, and the caption-button font.

# shellcheck source=wine-loader.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine-loader.sh"
# shellcheck source=lib/test-env.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/test-env.sh"
export WINEDEBUG=-all LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree=;winemenubuilder.exe=}"

_hz_wine_quiet() { timeout "${HZ_WINE_TIMEOUT:-120}" "$@" </dev/null >/dev/null 2>&1; }

# The stand-in for 宋体 (SimSun) and for the interface font: AR PL UMing CN, a Ming face like 宋体
# whose widths at 12 pixels are 宋体's (12 for a full-width character, 6 for a half-width one) and
# which draws every stroke at that size. Its outlines are drawn without antialiasing, as 宋体's
# bitmaps are on Windows; that setting applies when fontconfig scans the fonts, so the prefix keeps a
# fontconfig cache of its own.
_hz_stand_in_face="AR PL UMing CN"

_hz_fontconfig_file() {
    local conf="$WINEPREFIX/fontconfig.conf"
    [ -f "$conf" ] || cat >"$conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <cachedir>$WINEPREFIX/fontconfig-cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <match target="scan">
    <test name="family"><string>$_hz_stand_in_face</string></test>
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
EOF
    export FONTCONFIG_FILE="$conf"
}

wine_env_make_prefix() {
    # Bumped whenever the set-up below changes, so that older prefixes are made again.
    local marker="$WINEPREFIX/.hezhou-ready-2"
    # A prefix of the other architecture is made again: Wine cannot use it.
    if [ -f "$marker" ] && grep -qx "#arch=$WINEARCH" "$WINEPREFIX/system.reg" 2>/dev/null; then
        _hz_fontconfig_file
        return 0
    fi
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    _hz_fontconfig_file
    wineserver -p >/dev/null 2>&1
    _hz_wine_quiet "$WINELOADER" wineboot -i
    _hz_wine_quiet "$WINELOADER" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
    _hz_wine_quiet "$WINELOADER" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f
    # Both names of each face are looked up: the interface font ("MS Shell Dlg", which the Chinese
    # locale substitutes with SimSun) by the English one, the program's 宋体 by the Chinese one.
    local face
    for face in SimSun 宋体 NSimSun 新宋体 "Microsoft YaHei" 微软雅黑 SimHei 黑体; do
        _hz_wine_quiet "$WINELOADER" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "$_hz_stand_in_face" /f
    done
    _hz_wine_quiet "$WINELOADER" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
        /v "MS Shell Dlg" /d SimSun /f
    if [ -f /usr/share/wine/fonts/marlett.ttf ]; then
        cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    fi
    wineserver -k || true
    timeout 20 wineserver -w || true
    touch "$marker"
}

# The Wine architecture a build's programs need, as its configure step recorded it (HZ_WINEARCH in the
# cache); win64 for a build that predates the record.
_hz_build_winearch() {
    local arch
    arch=$(sed -n 's/^HZ_WINEARCH:INTERNAL=//p' "$1/CMakeCache.txt" 2>/dev/null)
    echo "${arch:-win64}"
}

wine_env_start() {
    local build_dir
    build_dir=$(cd "$1" && pwd)
    hz_wine_use "$(_hz_build_winearch "$build_dir")"
    wine_env_start_prefix "$build_dir/wineprefix" "${2:-}"
}

wine_env_start_prefix() {
    local headless=0
    hz_wine_use "$WINEARCH"
    if [ "$WINEARCH" = win32 ] && ! hz_wine_runs_32bit; then
        echo "wine-env: this machine's kernel runs no 32-bit programs ($HZ_WINE32_LOADER does not start)" >&2
        return 1
    fi
    [ "${2:-}" = "--headless" ] && headless=1
    mkdir -p "$(dirname "$1")"
    WINEPREFIX="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
    export WINEPREFIX
    if [ "$headless" = 1 ] || [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
        hz_env_display 1024x768 || return 1
    fi
    wine_env_make_prefix
    hz_env_on_stop _hz_wine_server_end "$WINEPREFIX"
    wine_env_restart
}

_hz_wine_server_end() {
    WINEPREFIX=$1 wineserver -k 2>/dev/null
    return 0
}

# A persistent server, warmed up with /dev/null stdio so that no service keeps a pipe open.
wine_env_restart() {
    wineserver -k 2>/dev/null || true
    timeout 20 wineserver -w 2>/dev/null || true
    wineserver -p >/dev/null 2>&1
    _hz_wine_quiet "$WINELOADER" wineboot
}

wine_env_dpi() {
    local dpi=$1 current
    current=$(timeout 30 "$WINELOADER" reg query 'HKCU\Control Panel\Desktop' /v LogPixels </dev/null 2>/dev/null |
        tr -d '\r' | awk '/LogPixels/ { print $NF }')
    [ -n "$current" ] && [ $((current)) -eq "$dpi" ] && return 0
    _hz_wine_quiet "$WINELOADER" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f
    wine_env_restart
}

wine_env_stop() {
    hz_env_stop
}
