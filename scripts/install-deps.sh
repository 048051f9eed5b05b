#!/usr/bin/env bash
# Installs what building and testing needs on Debian or Ubuntu, skipping what is already there.
#   bash scripts/install-deps.sh           everything: native, fuzz, Windows (Wine) and Linux (Qt) builds
#   bash scripts/install-deps.sh --linux   only what the Linux edition needs to build and run
#   bash scripts/install-deps.sh --linux --virtual-display   and a virtual X display with a window manager
#   bash scripts/install-deps.sh --linux --package   and what builds and checks its Debian package
#   bash scripts/install-deps.sh --linux --bench     and what scripts/bench-linux.sh needs
set -euo pipefail

# The Linux edition: Qt 6 Widgets and D-Bus (the xcb display plugin comes apart from the library),
# the face that draws 宋体, the C library's messages in Chinese (locales), ImageMagick, which
# makes the desktop's icons from the program's .ico, and Python, which makes the manual pages from
# the program's usage.
linux_packages=(
    cmake make g++ qt6-base-dev qt6-qpa-plugins fonts-arphic-uming locales imagemagick python3
)
# Its tests: GoogleTest, a virtual display with a window manager that honours stay-on-top, a private
# system bus with a mock logind, the accessibility bus and its Python client, input and screenshots,
# the screen reader whose speech (read from its debug log, no sound device needed) the tests check,
# and libfaketime, which moves the program's clock to a night the local clock changes.
linux_test_packages=(
    googletest xvfb openbox dbus dbus-x11 python3 python3-dbusmock python3-pyatspi gir1.2-atspi-2.0
    at-spi2-core xdotool imagemagick x11-utils orca speech-dispatcher faketime
)
# Its Debian package: what CPack's DEB generator calls (dpkg-shlibdeps from dpkg-dev, fakeroot, file)
# and the package's checks (lintian, desktop-file-validate, appstreamcli, and man and groff, which
# render the manual pages).
linux_package_packages=(
    dpkg-dev fakeroot file python3 lintian desktop-file-utils appstream man-db groff-base
)
# The fuzz build, and the Windows builds (64- and 32-bit) with the Wine that runs their tests.
other_packages=(
    clang libclang-rt-dev g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 g++-mingw-w64-i686
    binutils-mingw-w64-i686 wine wine64 wine32:i386 fonts-wine
)

usage() {
    echo "usage: install-deps.sh [--linux [--virtual-display] [--package] [--bench]]" >&2
    exit 2
}
packages=("${linux_packages[@]}")
if [ $# -eq 0 ]; then
    packages+=("${linux_test_packages[@]}" "${linux_package_packages[@]}" "${other_packages[@]}")
elif [ "$1" = --linux ]; then
    shift
    for option in "$@"; do
        case $option in
            --virtual-display) packages+=(xvfb openbox) ;;
            --package) packages+=("${linux_package_packages[@]}") ;;
            # The figures: the window tables (a test helper), a virtual display, clicks, private buses with a
            # mock logind, and the package.
            --bench) packages+=(googletest xvfb xdotool dbus python3-dbusmock "${linux_package_packages[@]}") ;;
            *) usage ;;
        esac
    done
else
    usage
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# The 32-bit build's tests run under 32-bit Wine (wine32:i386): the i386 architecture must be enabled
# before the package lists are read.
if [[ " ${missing[*]} " == *":i386 "* ]] && [ "$(dpkg --print-architecture)" != i386 ] &&
    ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "Enabling the i386 architecture for wine32"
    "${sudo_cmd[@]}" dpkg --add-architecture i386
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Wine shows Chinese captions through the zh_CN locale (ANSI code page 936 for helper programs); the
# Linux edition's tests read the C library's Chinese messages through it.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
    "${sudo_cmd[@]}" sed -i 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo_cmd[@]}" locale-gen >/dev/null
fi
