# Sourced: the one place that decides which Wine loader runs the programs of each architecture.
#   hz_wine_use ARCH          exports WINEARCH=ARCH (win64 or win32) and WINELOADER, the loader that
#                             runs its programs; every script then starts a program, wineboot, reg or
#                             winepath as "$WINELOADER" ARG..., and Wine's own helpers follow WINELOADER
#   hz_wine_loader ARCH       prints the loader of ARCH
#   hz_wine_runs_32bit        succeeds when this machine runs the 32-bit loader (found out once per
#                             loader path, by running it)
# Sourcing it calls hz_wine_use "${WINEARCH:-win64}".
# Debian's /usr/bin/wine starts the 32-bit loader whenever wine32 is installed, even for a 64-bit
# program, and some kernels run no 32-bit programs at all; so a 64-bit program is started by the
# 64-bit loader itself and never through /usr/bin/wine. HZ_WINE64_LOADER and HZ_WINE32_LOADER override
# the loaders' paths (a test takes the 32-bit one away that way).

if [ -z "${HZ_WINE64_LOADER:-}" ]; then
    HZ_WINE64_LOADER=/usr/lib/wine/wine64
    # Wine builds that ship one loader for both architectures install no wine64 beside it.
    [ -x "$HZ_WINE64_LOADER" ] || HZ_WINE64_LOADER=$(command -v wine64 || echo /usr/lib/wine/wine)
fi
: "${HZ_WINE32_LOADER:=/usr/lib/wine/wine}"

hz_wine_loader() {
    case "$1" in
        win32) echo "$HZ_WINE32_LOADER" ;;
        *) echo "$HZ_WINE64_LOADER" ;;
    esac
}

hz_wine_use() {
    WINEARCH=$1
    WINELOADER=$(hz_wine_loader "$1")
    export WINEARCH WINELOADER
}

_hz_wine32_checked=""
_hz_wine32_runs=1
hz_wine_runs_32bit() {
    if [ "$_hz_wine32_checked" != "$HZ_WINE32_LOADER" ]; then
        _hz_wine32_checked=$HZ_WINE32_LOADER
        _hz_wine32_runs=1
        timeout 60 "$HZ_WINE32_LOADER" --version </dev/null >/dev/null 2>&1 && _hz_wine32_runs=0
    fi
    return "$_hz_wine32_runs"
}

hz_wine_use "${WINEARCH:-win64}"
